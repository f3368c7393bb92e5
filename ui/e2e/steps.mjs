// The steps the journeys share: opening the application and one of its pages, finding the shared
// widgets as a user does, filling a school through the core's own commands, and hiding a table
// from the core so that its reads fail.
import { execFileSync } from 'node:child_process';
import { toastMessages, waitForText, waitUntil } from './harness.mjs';

// A fresh application (`open` with its options: now, colorScheme, viewport...), once its shell
// shows the dashboard.
export async function openShell(open, options) {
  const app = await open(options);
  await waitForText(app.page, 'Tableau de bord');
  return app;
}

// Shows the page of a tab. A page reads its lists when it is shown, so a journey fills the
// core first.
export const showPage = (page, tab) => page.locator('nav button', { hasText: tab }).click();

// Leaves the page for another and comes back, so that it reads what the core now holds.
export async function reopenPage(page, tab) {
  await showPage(page, tab === 'Budget' ? 'Finances' : 'Budget');
  await showPage(page, tab);
}

// A drop-down (SelectField) is the button named by its caption: its label element also holds the
// chosen option's text, which a search by label would match loosely.
export const dropDown = (scope, caption) => scope.getByRole('button', { name: caption, exact: true });

export async function choose(scope, caption, option) {
  await dropDown(scope, caption).click();
  await scope.getByRole('option', { name: option, exact: true }).click();
}

// The option a drop-down shows.
export const chosen = (scope, caption) => dropDown(scope, caption).textContent();

// A stat card's value, found by its label.
export const statValue = (page, label) =>
  page.getByText(label, { exact: true }).locator('xpath=preceding-sibling::div[1]').textContent();

export async function statValues(page, labels) {
  const values = [];
  for (const label of labels) values.push(await statValue(page, label));
  return values;
}

// Waits for a notification among those shown (each goes by itself after five seconds).
export async function waitForToast(page, variant, message) {
  await waitUntil(`the notification "${message}"`, async () =>
    (await toastMessages(page)).some((t) => t.variant === variant && t.message === message));
}

// Answers the next confirmation dialog; resolves with its question.
export function answerNextConfirm(page, accept) {
  return new Promise((resolve) =>
    page.once('dialog', async (dialog) => {
      const question = dialog.message();
      await (accept ? dialog.accept() : dialog.dismiss());
      resolve(question);
    }),
  );
}

// Answers the page's next blocking dialogs in order (a confirmation: true or false; a prompt: its
// text, or null to cancel it); returns the questions asked, filled as they come.
export function answerDialogs(page, answers) {
  const asked = [];
  const onDialog = (dialog) => {
    asked.push(dialog.message());
    const answer = answers.shift();
    if (answer === undefined) throw new Error(`unexpected dialog: ${dialog.message()}`);
    void (answer === false || answer === null ? dialog.dismiss() : dialog.accept(answer === true ? undefined : answer));
    if (answers.length === 0) page.off('dialog', onDialog);
  };
  page.on('dialog', onDialog);
  return asked;
}

// Another connection renames a table aside: every read of it in the core fails at once with
// SQLite's own error, until the returned function puts it back.
export function hideTable(databasePath, table) {
  execFileSync('sqlite3', [databasePath, `ALTER TABLE ${table} RENAME TO ${table}_away;`]);
  return () => execFileSync('sqlite3', [databasePath, `ALTER TABLE ${table}_away RENAME TO ${table};`]);
}

// Records of a school, through the core's commands, with the plain defaults of a form left as
// it opens; `extra` names the fields that differ.
export const addOperation = (core, schoolYear, kind, category, amount, transactionDate, extra = {}) =>
  core.call('add_transaction', {
    schoolYear, kind, category, amount, transactionDate, method: 'especes', note: null, receiptNumber: null,
    quantity: null, unitPrice: null, account: 'caisse', fundedByCategory: null, ...extra,
  });

export const addEquipment = (core, fields) =>
  core.call('add_equipment', {
    category: 'Mobilier', quantity: 1, location: null, condition: 'bon', acquisitionDate: null, acquisitionMode: 'achat',
    source: null, notes: null, ...fields,
  });

export const addStockItem = (core, schoolYear, name, unit, plannedConsumption, availableQuantity, observations = null) =>
  core.call('add_stock_item', { schoolYear, name, unit, plannedConsumption, availableQuantity, observations });

export const addPartnership = (core, schoolYear, name, partnerType, extra = {}) =>
  core.call('add_partnership', {
    schoolYear, name, partnerType, interventionDomain: null, realization: null, comment: null, ...extra,
  });

// Files carry plain spaces and hyphen-minus: the screen's minus sign (U+2212) and the no-break
// spaces (U+202F, U+00A0) never reach one.
export function assertPlainCharacters(assert, text) {
  for (const c of ['\u2212', '\u202f', '\u00a0']) assert.ok(!text.includes(c), `U+${c.charCodeAt(0).toString(16)} in the file`);
}
