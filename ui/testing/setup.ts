// Every page unit test runs in jsdom, which has no matchMedia: the system preference is light
// unless a test says otherwise (fakeSystemTheme).
import { fakeSystemTheme } from './fakeHost';

fakeSystemTheme(false);
