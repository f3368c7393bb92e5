// The protected workbook builder (being written).
import type { ExportSpec } from './exportSpec';

export async function buildXlsxBase64(spec: ExportSpec): Promise<string> {
  throw new Error(`Le classeur « ${spec.title} » ne peut pas encore être produit.`);
}
