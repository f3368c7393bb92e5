// The PDF report builder (being written).
import type { ExportSpec } from './exportSpec';

export async function buildPdfBase64(spec: ExportSpec): Promise<string> {
  throw new Error(`Le rapport PDF « ${spec.title} » ne peut pas encore être produit.`);
}
