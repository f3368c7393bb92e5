// What both report builders print at the head of every page or sheet, worked out once per file:
// the establishment, the inspectorate line, the edition date, the accent colours and the QR code.
import { frenchDateText } from '../shell/localDate';
import { defaultAccentColor, establishmentTitle, type ExportSpec } from './exportSpec';
import { qrCodePngDataUrl } from './qrCodePng';

export type Rgb = [number, number, number];

export interface ReportHeader {
  establishment: string;
  inspectorate: string;
  editionDate: string;
  accentHex: string; // six hexadecimal digits, without "#"
  accent: Rgb;
  lightAccent: Rgb;
  qrPngDataUrl: string;
}

// No check: a malformed colour gives NaN members, as the builders expect of a bad accent.
function hexToRgb(color: string): Rgb {
  const hex = color.replace('#', '');
  return [parseInt(hex.slice(0, 2), 16), parseInt(hex.slice(2, 4), 16), parseInt(hex.slice(4, 6), 16)];
}

// Each component 85 % of the way to white.
function lightenRgb(color: Rgb): Rgb {
  return color.map((c) => Math.round(c + (255 - c) * 0.85)) as Rgb;
}

function qrText(establishment: string, spec: ExportSpec, editionDate: string): string {
  return [establishment, spec.title, `Année scolaire ${spec.schoolYear}`, `Édité le ${editionDate}`].join('\n');
}

export async function reportHeader(spec: ExportSpec, now: Date = new Date()): Promise<ReportHeader> {
  const establishment = establishmentTitle(spec.establishmentName);
  const editionDate = frenchDateText(now);
  const accentColor = spec.accentColor ?? defaultAccentColor;
  const accent = hexToRgb(accentColor);
  return {
    establishment,
    inspectorate: [spec.iaLabel, spec.iefLabel].filter((label): label is string => !!label).join(' · '),
    editionDate,
    accentHex: accentColor.replace('#', ''),
    accent,
    lightAccent: lightenRgb(accent),
    qrPngDataUrl: await qrCodePngDataUrl(qrText(establishment, spec, editionDate)),
  };
}
