// The import wizard alone on a page, for the import benchmark (ui/e2e/benchImports.mjs): the
// production wizard and definitions, built like the page, over the real core. ?definition=
// names the import (equipment, stock, partnerships, operations).
import { useEffect, useState, type ReactElement } from 'react';
import { createRoot } from 'react-dom/client';
import '../../styles.css';
import { api } from '../../shell/commands';
import { ToastViewport } from '../../shell/ToastViewport';
import { equipmentImport } from '../../reports/imports/equipmentImport';
import type { ImportDefinition } from '../../reports/imports/importTypes';
import { ImportWizard } from '../../reports/imports/ImportWizard';
import { operationsImport } from '../../reports/imports/operationsImport';
import { partnershipImport } from '../../reports/imports/partnershipImport';
import { stockImport } from '../../reports/imports/stockImport';

const schoolYear = '2025-2026';

declare global {
  interface Window {
    __importedTimes?: number;
  }
}

// The wizard as a page mounts it.
function wizardFor<V>(definition: ImportDefinition<V>): () => ReactElement {
  return () => (
    <ImportWizard
      open
      onClose={() => {}}
      {...definition}
      onImported={() => {
        window.__importedTimes = (window.__importedTimes ?? 0) + 1;
      }}
    />
  );
}

async function wizardNamed(name: string | null): Promise<() => ReactElement> {
  switch (name) {
    case 'equipment':
      return wizardFor(equipmentImport());
    case 'partnerships':
      return wizardFor(partnershipImport(schoolYear));
    case 'operations': {
      const [categories, rubriques] = await Promise.all([api.listFinanceCategories(), api.listRubriques()]);
      return wizardFor(operationsImport(schoolYear, { categories, rubriques }));
    }
    default:
      return wizardFor(stockImport(schoolYear));
  }
}

function BenchPage() {
  const [wizard, setWizard] = useState<{ render: () => ReactElement } | null>(null);
  useEffect(() => {
    void wizardNamed(new URLSearchParams(location.search).get('definition')).then((render) => setWizard({ render }));
  }, []);
  return (
    <>
      {wizard?.render()}
      <ToastViewport />
    </>
  );
}

createRoot(document.getElementById('root')!).render(<BenchPage />);
