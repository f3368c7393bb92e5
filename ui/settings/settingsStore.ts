// The page's single copy of the settings and the school years. The root shows its loading and
// error screens from it; the pages read the current school year from it.
import { create } from 'zustand';
import { api } from '../shell/commands';
import { errorText } from '../shell/errorText';
import type { Settings } from '../shell/records';
import { defaultSchoolYear } from './schoolYear';

interface SettingsState {
  settings: Settings;
  schoolYears: string[];
  loading: boolean;
  error: string | null;
  refresh: () => Promise<void>;
  setEstablishmentName: (name: string) => Promise<void>;
  keepSettings: (save: () => Promise<Settings>) => Promise<void>;
  setCurrentSchoolYear: (year: string) => Promise<void>;
}

const emptySettings: Settings = {
  establishment_name: '',
  current_school_year: '',
  ia_label: null,
  ief_label: null,
  excel_password: null,
};

// The list with the year sorted in when it lacks it (text order, as the core sorts years).
function withYear(years: readonly string[], year: string): string[] {
  return years.includes(year) ? [...years] : [...years, year].sort();
}

export const settingsStore = create<SettingsState>()((set) => ({
  settings: emptySettings,
  schoolYears: [],
  loading: true,
  error: null,

  // Never rejects: a failure goes into `error`, keeping the previous settings and years.
  refresh: async () => {
    try {
      const [read, years] = await Promise.all([api.getSettings(), api.listSchoolYears()]);
      let settings = read;
      if (settings.current_school_year === '') {
        const latest = [...years].sort().at(-1);
        settings = await api.setCurrentSchoolYear(latest ?? defaultSchoolYear());
      }
      set({ settings, schoolYears: withYear(years, settings.current_school_year), loading: false, error: null });
    } catch (error) {
      set({ error: errorText(error), loading: false });
    }
  },

  setEstablishmentName: async (name) => {
    const settings = await api.setEstablishmentName(name);
    set({ settings });
  },

  // Every setter of the core answers the whole stored record: that answer is kept.
  keepSettings: async (save) => {
    set({ settings: await save() });
  },

  // Both calls must succeed before anything is stored.
  setCurrentSchoolYear: async (year) => {
    const settings = await api.setCurrentSchoolYear(year);
    const years = await api.listSchoolYears();
    set({ settings, schoolYears: withYear(years, year) });
  },
}));
