// The "Enregistré" moment of a card's button: true for 1,500 ms after each successful save.
import { useCallback, useEffect, useRef, useState } from 'react';

const savedFlagMs = 1500;

export function useSavedFlag(): [boolean, () => void] {
  const [saved, setSaved] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => () => clearTimeout(timer.current), []);
  const show = useCallback(() => {
    clearTimeout(timer.current);
    setSaved(true);
    timer.current = setTimeout(() => setSaved(false), savedFlagMs);
  }, []);
  return [saved, show];
}
