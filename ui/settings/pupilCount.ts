// The enrolled-pupil count typed on the settings page, read from the field's text like every
// number of the page: "1 200" is 1200, while "12 élèves" or "3.7" are refused rather than cut
// down to a count the user did not type.
import { readNumberText } from '../shell/numberText';

export type PupilCountReading = { ok: true; count: number } | { ok: false; message: string };

export const pupilCountRefusal = "L'effectif doit être un nombre positif ou nul.";
export const wholePupilCountRefusal = "L'effectif doit être un nombre entier d'élèves.";

export function readPupilCount(text: string): PupilCountReading {
  const reading = readNumberText(text);
  if (reading.kind !== 'number' || reading.value < 0) return { ok: false, message: pupilCountRefusal };
  if (!Number.isSafeInteger(reading.value)) return { ok: false, message: wholePupilCountRefusal };
  return { ok: true, count: reading.value + 0 }; // "-0" is sent as 0
}
