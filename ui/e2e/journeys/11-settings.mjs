// The Paramètres page against the real core: the settings saved and shown again, the masked
// workbook password, the pupil count, a manual copy through the save dialog, a refused restore,
// a return to an automatic copy with the restart, the erase-all and the demonstration data.
import { execFileSync } from 'node:child_process';
import { mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { addStockItem, answerDialogs, openShell, reopenPage, showPage, waitForToast } from '../steps.mjs';

const now = '2025-03-14T10:00:00';
const year = '2024-2025';

const openSettings = (page) => showPage(page, 'Paramètres');
const field = (page, label) => page.getByLabel(label, { exact: true });
const card = (page, title) => page.locator('section', { has: page.getByRole('heading', { name: title, exact: true }) });
const saveIn = (page, title) => card(page, title).getByRole('button', { name: /^Enregistr/ });
const button = (page, name) => page.getByRole('button', { name, exact: true });
const sqlite = (file, sql) => execFileSync('sqlite3', [file, sql], { encoding: 'utf8' }).trim();

const addItem = (core, name) => addStockItem(core, year, name, 'boîte', 5, 2);
const stockNames = async (core) => (await core.call('list_stock_items', { schoolYear: year })).map((i) => i.name);

export const journeys = [
  {
    name: 'the settings saved trimmed and shown again; the masked password and its toggle; the pupil count',
    async run(h) {
      const { open, assert, waitForText, waitUntil, screenshot } = h;
      const app = await openShell(open, { now });
      const { page, core } = app;
      await openSettings(page);
      await waitUntil('the pupil count read', async () => (await field(page, "Nombre d'élèves inscrits").inputValue()) === '0');
      await waitUntil('the version', async () => (await page.getByText(/^Version installée : /).textContent()) === 'Version installée : 1.0.0');
      await waitForText(page, "Aucune sauvegarde automatique pour l'instant — la première est faite au démarrage de TIRAM.");

      await field(page, "Nom de l'établissement").fill('  Lycée de Pikine ');
      await saveIn(page, 'Établissement').click();
      await waitUntil('"Enregistré"', async () => (await saveIn(page, 'Établissement').textContent()) === 'Enregistré');
      await field(page, "Inspection d'Académie (IA)").fill(' IA de Dakar');
      await field(page, "Inspection de l'Éducation et de la Formation (IEF)").fill('IEF de Pikine  ');
      await saveIn(page, "Inspection d'Académie / Inspection de l'Éducation et de la Formation").click();
      const password = field(page, 'Mot de passe');
      assert.equal(await password.getAttribute('type'), 'password');
      await password.fill(' baobab-rouge ');
      await button(page, 'Afficher le mot de passe').click();
      assert.equal(await password.getAttribute('type'), 'text');
      await screenshot(page, 'settings-password-shown-light');
      await button(page, 'Masquer le mot de passe').click();
      assert.equal(await password.getAttribute('type'), 'password');
      await saveIn(page, 'Protection des exports Excel').click();
      await field(page, "Nombre d'élèves inscrits").fill('1 250');
      await saveIn(page, 'Effectif des élèves inscrits').click();
      await waitForToast(page, 'success', 'Effectif mis à jour.');
      await waitUntil('the stored settings', async () => (await core.call('get_settings')).excel_password === 'baobab-rouge');
      assert.deepEqual(await core.call('get_settings'), {
        establishment_name: 'Lycée de Pikine', current_school_year: year, ia_label: 'IA de Dakar', ief_label: 'IEF de Pikine',
        excel_password: 'baobab-rouge',
      });
      assert.deepEqual(await core.call('get_year_parameters', { schoolYear: year }), { school_year: year, enrolled_students_count: 1250 });
      assert.equal(await page.locator('header').getByText('Lycée de Pikine').count(), 1);

      // Shown again from the core.
      await reopenPage(page, 'Paramètres');
      await waitUntil('the count read again', async () => (await field(page, "Nombre d'élèves inscrits").inputValue()) === '1250');
      assert.equal(await field(page, "Nom de l'établissement").inputValue(), 'Lycée de Pikine');
      assert.equal(await field(page, "Inspection d'Académie (IA)").inputValue(), 'IA de Dakar');
      assert.equal(await field(page, "Inspection de l'Éducation et de la Formation (IEF)").inputValue(), 'IEF de Pikine');
      assert.equal(await field(page, 'Mot de passe').inputValue(), 'baobab-rouge');
      assert.equal(await field(page, 'Mot de passe').getAttribute('type'), 'password');
      await screenshot(page, 'settings-light');

      // A refused count sends nothing.
      await field(page, "Nombre d'élèves inscrits").fill('12 élèves');
      await saveIn(page, 'Effectif des élèves inscrits').click();
      await waitForToast(page, 'error', "L'effectif doit être un nombre positif ou nul.");
      assert.equal((await core.call('get_year_parameters', { schoolYear: year })).enrolled_students_count, 1250);
    },
  },
  {
    name: 'the page in the dark theme',
    async run({ open, waitForText, screenshot }) {
      const app = await openShell(open, { now, colorScheme: 'dark' });
      await openSettings(app.page);
      await waitForText(app.page, 'Sauvegardes automatiques');
      await screenshot(app.page, 'settings-dark');
    },
  },
  {
    name: 'a manual copy through the save dialog is a database holding the records',
    async run(h) {
      const { open, assert } = h;
      const app = await openShell(open, { now });
      const { page, core, hostCalls, dialogAnswers } = app;
      await addItem(core, 'Craies');
      await core.call('set_establishment_name', { name: 'CEM de Thiès' });
      await openSettings(page);

      // Cancelled: nothing written, nothing said.
      dialogAnswers.push(null);
      await button(page, 'Créer une sauvegarde').click();
      await h.waitUntil('the save dialog', async () => hostCalls.some((c) => c.cmd === 'plugin:dialog|save'));
      assert.deepEqual(hostCalls.find((c) => c.cmd === 'plugin:dialog|save').args, {
        options: { defaultPath: 'tiram-sauvegarde-2025-03-14.sqlite3', filters: [{ name: 'Base TIRAM', extensions: ['sqlite3'] }] },
      });

      const copy = path.join(app.dataHome, 'cle-usb', 'tiram-sauvegarde-2025-03-14.sqlite3');
      await mkdir(path.dirname(copy));
      dialogAnswers.push(copy);
      await button(page, 'Créer une sauvegarde').click();
      await waitForToast(page, 'success', 'Sauvegarde créée avec succès.');
      assert.deepEqual(await h.toastMessages(page), [{ variant: 'success', message: 'Sauvegarde créée avec succès.' }]);
      assert.equal(sqlite(copy, 'PRAGMA integrity_check;'), 'ok');
      assert.equal(sqlite(copy, 'SELECT name FROM stock_items;'), 'Craies');
      assert.equal(sqlite(copy, "SELECT value FROM settings WHERE key = 'establishment_name';"), 'CEM de Thiès');

      // The same file again: the core refuses to overwrite it, and the copy stays whole.
      dialogAnswers.push(copy);
      await button(page, 'Créer une sauvegarde').click();
      await h.waitUntil('the refusal', async () =>
        (await h.toastMessages(page)).some((t) => t.variant === 'error' && t.message.startsWith('Échec de la sauvegarde : ')));
      assert.equal(sqlite(copy, 'SELECT name FROM stock_items;'), 'Craies');
    },
  },
  {
    name: 'a refused restore file shows the core\'s text and leaves the data as they were',
    async run(h) {
      const { open, assert, waitUntil } = h;
      const app = await openShell(open, { now });
      const { page, core, hostCalls, dialogAnswers } = app;
      await addItem(core, 'Craies');
      const notABackup = path.join(app.dataHome, 'notes.sqlite3');
      await writeFile(notABackup, 'pas une base de données\n');
      await openSettings(page);

      // Declined: nothing sent.
      dialogAnswers.push(notABackup);
      const declined = answerDialogs(page, [false]);
      await button(page, 'Restaurer une sauvegarde').click();
      await waitUntil('the question', () => declined.length === 1);
      assert.equal(
        declined[0],
        'Restaurer cette sauvegarde va REMPLACER toutes les données actuelles (matériel, finances, budget, stocks, ' +
          "partenariats) par celles du fichier choisi. Les données actuelles seront d'abord copiées dans une sauvegarde de " +
          "sécurité. L'application redémarrera ensuite.\n\nContinuer ?",
      );

      dialogAnswers.push(notABackup);
      answerDialogs(page, [true]);
      await button(page, 'Restaurer une sauvegarde').click();
      await waitUntil('the refusal', async () => (await h.toastMessages(page)).some((t) => t.variant === 'error'));
      const refusal = await core.call('restore_database', { backupPath: notABackup }).then(() => null, (e) => e.message);
      assert.ok(refusal, 'the core refuses the file');
      assert.deepEqual(await h.toastMessages(page), [{ variant: 'error', message: `Échec de la restauration : ${refusal}` }]);
      const openCall = hostCalls.find((c) => c.cmd === 'plugin:dialog|open');
      assert.deepEqual(openCall.args, {
        options: { multiple: false, filters: [{ name: 'Base TIRAM', extensions: ['sqlite3', 'db'] }] },
      });
      assert.ok(!hostCalls.some((c) => c.cmd === 'plugin:process|restart'));
      assert.deepEqual(await stockNames(core), ['Craies']);
      // The refusal is shown before the page leaves its busy state: it must come back usable.
      await waitUntil('the page usable again', async () =>
        (await button(page, 'Restaurer une sauvegarde').isEnabled()) && button(page, 'Créer une sauvegarde').isEnabled());
    },
  },
  {
    name: 'a return to an automatic copy restores it and asks for the restart, the page busy until then',
    async run(h) {
      const { open, assert, waitUntil, screenshot } = h;
      const app = await openShell(open, { now });
      const { page, core, hostCalls } = app;
      await addItem(core, 'Craies');
      await core.call('list_auto_backups'); // makes the folder
      const folder = path.join(app.dataHome, h.dataFolderName, 'sauvegardes-auto');
      await core.call('backup_database', { path: path.join(folder, 'quotidienne-2025-03-13.sqlite3') });
      await addItem(core, 'Papier A4');
      await openSettings(page);
      const copies = card(page, 'Sauvegarde & restauration').getByRole('table', { name: 'Sauvegardes automatiques' });
      await waitUntil('the listed copy', async () => (await copies.getByRole('row').count()) === 1);
      assert.match(await copies.getByRole('row').textContent(), /^13\/03\/2025Sauvegarde du jour\d+ KoRevenir à cette date$/);

      const asked = answerDialogs(page, [true]);
      await copies.getByRole('button', { name: 'Revenir à cette date' }).click();
      await waitForToast(page, 'success', 'Restauration effectuée — redémarrage...');
      assert.deepEqual(asked, [
        'Revenir aux données de la « sauvegarde du jour » du 13/03/2025 ?\n\n' +
          "Les données actuelles seront d'abord copiées dans une sauvegarde de sécurité : vous pourrez y revenir. " +
          "L'application redémarrera ensuite.",
      ]);
      // Busy until the restart: nothing on the page can be sent.
      for (const name of ['Créer une sauvegarde', 'Restauration en cours...', 'Charger des données de démonstration', 'Effacer toutes les données'])
        assert.equal(await button(page, name).isDisabled(), true, name);
      assert.equal(await field(page, "Nom de l'établissement").isDisabled(), true);
      await screenshot(page, 'settings-restarting-light');
      await waitUntil('the restart', () => hostCalls.some((c) => c.cmd === 'plugin:process|restart'));
      assert.equal(await button(page, 'Restauration en cours...').isDisabled(), true);

      assert.deepEqual(await stockNames(core), ['Craies']);
      const safety = (await core.call('list_auto_backups')).filter((e) => e.kind === 'avant-restauration');
      assert.equal(safety.length, 1);
    },
  },
  {
    name: 'erase-all after its question and the exact word',
    async run(h) {
      const { open, assert, waitUntil } = h;
      const app = await openShell(open, { now });
      const { page, core } = app;
      await core.call('set_establishment_name', { name: 'CEM de Thiès' });
      await core.call('set_current_school_year', { year: '2025-2026' });
      await core.call('set_current_school_year', { year });
      await addItem(core, 'Craies');
      await core.call('set_enrolled_students_count', { schoolYear: year, count: 640 });
      await openSettings(page);
      await waitUntil('the count read', async () => (await field(page, "Nombre d'élèves inscrits").inputValue()) === '640');

      // A wrong word (or a declined question) erases nothing.
      const asked = answerDialogs(page, [true, 'effacer']);
      await button(page, 'Effacer toutes les données').click();
      await waitForToast(page, 'info', 'Réinitialisation annulée : texte de confirmation incorrect.');
      assert.deepEqual(asked, [
        'Cette action supprime toutes les données de TIRAM : matériel, opérations financières, budget, stocks et ' +
          'partenariats — sur TOUTES les années scolaires.\n\n' +
          "Le nom de l'établissement et la liste des années scolaires sont conservés. Une copie de sécurité est faite " +
          'automatiquement juste avant (Paramètres → Sauvegardes automatiques). Continuer ?',
        'Pour confirmer, tapez EFFACER en majuscules :',
      ]);
      const cancelled = answerDialogs(page, [true, null]);
      await button(page, 'Effacer toutes les données').click();
      await waitUntil('the cancelled prompt', () => cancelled.length === 2);
      assert.deepEqual(await stockNames(core), ['Craies']);

      answerDialogs(page, [true, 'EFFACER']);
      await button(page, 'Effacer toutes les données').click();
      await waitForToast(page, 'success', 'Toutes les données ont été effacées.');
      assert.deepEqual(await stockNames(core), []);
      assert.equal((await core.call('get_settings')).establishment_name, 'CEM de Thiès');
      assert.deepEqual(await core.call('list_school_years'), ['2024-2025', '2025-2026']);
      assert.equal((await core.call('list_auto_backups')).filter((e) => e.kind === 'avant-effacement').length, 1);
      // The count shown is the one stored now, so a save cannot bring the erased one back.
      await waitUntil('the count read again', async () => (await field(page, "Nombre d'élèves inscrits").inputValue()) === '0');
      assert.equal(
        (await h.toastMessages(page)).filter((t) => t.variant === 'info').length, 1,
        'a cancelled prompt says nothing',
      );
    },
  },
  {
    name: 'the demonstration data of the current year',
    async run(h) {
      const { open, assert, waitUntil, screenshot } = h;
      const app = await openShell(open, { now });
      const { page, core } = app;
      await openSettings(page);
      await waitUntil('the count read', async () => (await field(page, "Nombre d'élèves inscrits").inputValue()) === '0');
      const asked = answerDialogs(page, [true]);
      await button(page, 'Charger des données de démonstration').click();
      await waitForToast(page, 'success', 'Données de démonstration chargées.');
      assert.deepEqual(asked, [
        'Charger un jeu de données de démonstration riche et diversifié (matériel, finances, budget, stocks, ' +
          "partenariats) pour l'année 2024-2025 ?\n\nCette opération n'efface rien : elle s'ajoute aux données déjà présentes.",
      ]);
      assert.equal(await field(page, "Nom de l'établissement").inputValue(), 'CEM Bassoral de Pikine');
      assert.equal(await page.locator('header').getByText('CEM Bassoral de Pikine').count(), 1);
      await waitUntil('the demonstration count', async () => (await field(page, "Nombre d'élèves inscrits").inputValue()) === '850');
      assert.equal((await core.call('list_equipment')).length, 26);
      assert.equal((await stockNames(core)).length, 10);
      await screenshot(page, 'settings-demo-light');
    },
  },
];
