import { useId, useState } from 'react';
import { Eye, EyeOff } from 'lucide-react';
import { IconButton } from './IconButton';
import { fieldInputClass } from './TextField';

export interface PasswordFieldProps {
  label: string;
  value: string;
  onChange: (text: string) => void;
  placeholder?: string;
}

// A masked field with the button that shows or hides what is typed; it is never offered to a
// password manager.
export function PasswordField({ label, value, onChange, placeholder }: PasswordFieldProps) {
  const id = useId();
  const [shown, setShown] = useState(false);
  return (
    <div className="flex flex-col gap-1 text-[0.875rem]">
      <label htmlFor={id} className="font-medium text-[var(--text-secondary)]">
        {label}
      </label>
      <div className="flex items-center gap-2">
        <input
          id={id}
          type={shown ? 'text' : 'password'}
          value={value}
          onChange={(event) => onChange(event.target.value)}
          placeholder={placeholder}
          autoComplete="off"
          spellCheck={false}
          className={`min-w-0 flex-1 ${fieldInputClass}`}
        />
        <IconButton
          icon={shown ? <EyeOff size={16} /> : <Eye size={16} />}
          title={shown ? 'Masquer le mot de passe' : 'Afficher le mot de passe'}
          onClick={() => setShown((was) => !was)}
        />
      </div>
    </div>
  );
}
