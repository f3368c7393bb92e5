// Every page unit test runs in jsdom, which has no matchMedia: the system preference is light
// unless a test says otherwise (fakeSystemTheme). Tests of the file builders run in plain node.
import { fakeSystemTheme } from './fakeHost';

if (typeof window !== 'undefined') fakeSystemTheme(false);
