import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { Settings } from '../shell/records';
import { toastStore } from '../shell/toastStore';
import { installFakeHost, type FakeHandler } from '../testing/fakeHost';
import { pageTestFrame, settle, toastList as toasts } from '../testing/pageTest';
import { SettingsPage } from './SettingsPage';
import { settingsStore } from './settingsStore';

const stored: Settings = {
  establishment_name: 'Lycée de Thiès', current_school_year: '2024-2025', ia_label: 'IA de Thiès', ief_label: null,
  excel_password: 'ancien-mot',
};

// A core holding the settings above, whose setters answer the whole record as the core does.
function host(overrides: Record<string, FakeHandler> = {}) {
  let settings = { ...stored };
  const setter = (key: keyof Settings, arg: string) => (args: Record<string, unknown>) => {
    const text = args[arg] as string;
    settings = { ...settings, [key]: key === 'establishment_name' || text !== '' ? text : null };
    return settings;
  };
  return installFakeHost({
    get_settings: () => settings,
    list_school_years: () => ['2024-2025'],
    get_year_parameters: (args) => ({ school_year: args.schoolYear, enrolled_students_count: 640 }),
    set_enrolled_students_count: (args) => ({ school_year: args.schoolYear, enrolled_students_count: args.count }),
    list_auto_backups: () => [],
    'plugin:app|version': () => '1.0.0',
    set_establishment_name: setter('establishment_name', 'name'),
    set_ia_label: setter('ia_label', 'name'),
    set_ief_label: setter('ief_label', 'name'),
    set_excel_password: setter('excel_password', 'password'),
    ...overrides,
  });
}

const field = (label: string) => screen.getByLabelText(label, { exact: true }) as HTMLInputElement;
const type = (label: string, text: string) => fireEvent.change(field(label), { target: { value: text } });
const card = (title: string) => screen.getByRole('heading', { name: title }).closest('section') as HTMLElement;
const saveIn = (title: string) => within(card(title)).getByRole('button', { name: /^Enregistr/ }) as HTMLButtonElement;
const sent = (calls: { cmd: string; args: unknown }[], cmd: string) => calls.filter((c) => c.cmd === cmd).map((c) => c.args);

describe('settingsPage', () => {
  pageTestFrame();
  beforeEach(() => {
    act(() => settingsStore.setState({ settings: stored, schoolYears: ['2024-2025'] }));
  });

  it('saves every text trimmed, blank labels as empty texts, and shows the fields from the store', async () => {
    const calls = host();
    render(<SettingsPage />);
    await settle();
    expect(field("Nom de l'établissement").value).toBe('Lycée de Thiès');
    expect(field("Inspection d'Académie (IA)").value).toBe('IA de Thiès');
    expect(field("Inspection de l'Éducation et de la Formation (IEF)").value).toBe('');
    expect(field('Mot de passe').value).toBe('ancien-mot');

    type("Nom de l'établissement", '  CEM de Pikine  ');
    fireEvent.click(saveIn('Établissement'));
    await settle();
    expect(saveIn('Établissement').textContent).toBe('Enregistré');
    // The stored name comes back into the field, trimmed.
    expect(field("Nom de l'établissement").value).toBe('CEM de Pikine');

    type("Inspection d'Académie (IA)", '   ');
    type("Inspection de l'Éducation et de la Formation (IEF)", '\tIEF de Pikine ');
    fireEvent.click(saveIn("Inspection d'Académie / Inspection de l'Éducation et de la Formation"));
    type('Mot de passe', ' ');
    fireEvent.click(saveIn('Protection des exports Excel'));
    await settle();

    expect(sent(calls, 'set_establishment_name')).toEqual([{ name: 'CEM de Pikine' }]);
    expect(sent(calls, 'set_ia_label')).toEqual([{ name: '' }]);
    expect(sent(calls, 'set_ief_label')).toEqual([{ name: 'IEF de Pikine' }]);
    expect(sent(calls, 'set_excel_password')).toEqual([{ password: '' }]);
    expect(settingsStore.getState().settings).toMatchObject({ ia_label: null, ief_label: 'IEF de Pikine', excel_password: null });
    expect(toasts()).toEqual([]);
  });

  it('a failed save says so and keeps what was typed', async () => {
    host({ set_ia_label: () => { throw 'disk I/O error'; } });
    render(<SettingsPage />);
    await settle();
    type("Inspection d'Académie (IA)", 'IA de Dakar');
    fireEvent.click(saveIn("Inspection d'Académie / Inspection de l'Éducation et de la Formation"));
    await settle();
    expect(toasts()).toEqual([['error', "Échec de l'enregistrement : disk I/O error"]]);
    expect(field("Inspection d'Académie (IA)").value).toBe('IA de Dakar');
    expect(saveIn("Inspection d'Académie / Inspection de l'Éducation et de la Formation").textContent).toBe('Enregistrer');
  });

  it('masks the password until asked to show it', async () => {
    host();
    render(<SettingsPage />);
    await settle();
    expect(field('Mot de passe').type).toBe('password');
    fireEvent.click(screen.getByRole('button', { name: 'Afficher le mot de passe' }));
    expect(field('Mot de passe').type).toBe('text');
    fireEvent.click(screen.getByRole('button', { name: 'Masquer le mot de passe' }));
    expect(field('Mot de passe').type).toBe('password');
  });

  it('keeps the pupil count unsaveable until read, says when the read failed', async () => {
    let answer: (() => unknown) | null = null;
    const calls = host({
      get_year_parameters: (args) =>
        new Promise((resolve, reject) => {
          answer = () => (args.schoolYear === 'broken' ? reject('no such table: year_parameters') : resolve({ school_year: args.schoolYear, enrolled_students_count: 640 }));
        }),
    });
    render(<SettingsPage />);
    await settle();
    const pupils = "Nombre d'élèves inscrits";
    expect(field(pupils).value).toBe('');
    expect(field(pupils).disabled).toBe(true);
    expect(saveIn('Effectif des élèves inscrits').disabled).toBe(true);
    await act(async () => answer?.());
    expect(field(pupils).value).toBe('640');
    expect(saveIn('Effectif des élèves inscrits').disabled).toBe(false);

    // Another year: nothing saveable until its own count is read, and a failed read never shows 0.
    act(() => settingsStore.setState({ settings: { ...stored, current_school_year: 'broken' } }));
    await settle();
    expect(field(pupils).value).toBe('');
    expect(saveIn('Effectif des élèves inscrits').disabled).toBe(true);
    await act(async () => answer?.());
    expect(within(card('Effectif des élèves inscrits')).getByRole('alert').textContent).toContain(
      "Échec de la lecture de l'effectif : no such table: year_parameters",
    );
    expect(saveIn('Effectif des élèves inscrits').disabled).toBe(true);
    expect(sent(calls, 'set_enrolled_students_count')).toEqual([]);
  });

  it('refuses a count that is not a whole number of pupils and sends the others', async () => {
    const calls = host();
    render(<SettingsPage />);
    await settle();
    const pupils = "Nombre d'élèves inscrits";
    for (const text of ['', '-3', 'abc', '12 élèves']) {
      type(pupils, text);
      fireEvent.click(saveIn('Effectif des élèves inscrits'));
    }
    type(pupils, '3.7');
    fireEvent.click(saveIn('Effectif des élèves inscrits'));
    await settle();
    expect(sent(calls, 'set_enrolled_students_count')).toEqual([]);
    expect(toasts().map(([, m]) => m)).toEqual([
      ...Array(4).fill("L'effectif doit être un nombre positif ou nul."),
      "L'effectif doit être un nombre entier d'élèves.",
    ]);

    toastStore.setState({ toasts: [] });
    type(pupils, '1 200');
    fireEvent.click(saveIn('Effectif des élèves inscrits'));
    await settle();
    type(pupils, '0');
    fireEvent.click(saveIn('Effectif des élèves inscrits'));
    await settle();
    expect(sent(calls, 'set_enrolled_students_count')).toEqual([
      { schoolYear: '2024-2025', count: 1200 },
      { schoolYear: '2024-2025', count: 0 },
    ]);
    expect(toasts()).toEqual([['success', 'Effectif mis à jour.'], ['success', 'Effectif mis à jour.']]);
  });

  it('says the automatic copies could not be read rather than that there are none', async () => {
    let fail = true;
    host({
      list_auto_backups: () => {
        if (fail) throw 'Permission denied';
        return [{ file_name: 'quotidienne-2025-03-14.sqlite3', kind: 'quotidienne', label: '14/03/2025', size_bytes: 1536 }];
      },
    });
    render(<SettingsPage />);
    await settle();
    const backups = card('Sauvegarde & restauration');
    expect(within(backups).getByRole('alert').textContent).toContain(
      'Échec de la lecture des sauvegardes automatiques : Permission denied',
    );
    expect(screen.queryByText(/Aucune sauvegarde automatique/)).toBeNull();
    fail = false;
    fireEvent.click(within(backups).getByText('Réessayer'));
    await settle();
    expect(within(backups).getByRole('table').textContent).toBe('14/03/2025Sauvegarde du jour2 KoRevenir à cette date');
  });

  it('erases only after the confirmation and the exact word', async () => {
    const calls = host({ reset_all_data: () => null });
    const confirm = vi.spyOn(window, 'confirm').mockReturnValue(true);
    const prompt = vi.spyOn(window, 'prompt');
    render(<SettingsPage />);
    await settle();
    const erase = () => screen.getByRole('button', { name: 'Effacer toutes les données' });

    for (const answer of [null, 'effacer', ' EFFACER']) {
      prompt.mockReturnValueOnce(answer);
      fireEvent.click(erase());
      await settle();
    }
    confirm.mockReturnValueOnce(false);
    fireEvent.click(erase());
    await settle();
    expect(sent(calls, 'reset_all_data')).toEqual([]);
    expect(prompt).toHaveBeenCalledTimes(3);
    expect(toasts()).toEqual([
      ['info', 'Réinitialisation annulée : texte de confirmation incorrect.'],
      ['info', 'Réinitialisation annulée : texte de confirmation incorrect.'],
    ]);

    toastStore.setState({ toasts: [] });
    prompt.mockReturnValueOnce('EFFACER');
    fireEvent.click(erase());
    await settle();
    expect(sent(calls, 'reset_all_data')).toEqual([{}]);
    expect(toasts()).toEqual([['success', 'Toutes les données ont été effacées.']]);
    expect(prompt).toHaveBeenLastCalledWith('Pour confirmer, tapez EFFACER en majuscules :');
  });
});
