// The Partenariats page against the real core: the road of a partnership (add, correct, filter
// by type and by text, delete), paging after a deletion, and loads that fail.
import { execFileSync } from 'node:child_process';

const year = '2025-2026';

const sql = (databasePath, script) => execFileSync('sqlite3', [databasePath, script]);

const rowTexts = (page) =>
  page.locator('main tbody tr').evaluateAll((rows) => rows.map((row) => [...row.querySelectorAll('td')].slice(0, 4).map((td) => td.textContent).join(' | ')));

const chipTexts = (page) => page.getByRole('group', { name: 'Types de partenaires' }).getByRole('button').allTextContents();

const row = (page, name) => page.locator('main tbody tr').filter({ has: page.getByRole('cell', { name, exact: true }) });

async function openPartnerships(page) {
  await page.locator('nav button', { hasText: 'Partenariats' }).click();
}

async function fillForm(page, { name, type, domain, realization, comment }) {
  const drawer = page.getByRole('dialog');
  if (name !== undefined) await drawer.getByLabel('Nom du partenaire').fill(name);
  if (type !== undefined) {
    await drawer.getByLabel(/^Type/).click();
    await drawer.getByRole('option', { name: type, exact: true }).click();
  }
  if (domain !== undefined) await drawer.getByLabel("Domaine d'intervention").fill(domain);
  if (realization !== undefined) await drawer.getByLabel('Réalisation').fill(realization);
  if (comment !== undefined) await drawer.getByLabel('Commentaire').fill(comment);
}

const addPartnership = (core, name, partnerType) =>
  core.call('add_partnership', { schoolYear: year, name, partnerType, interventionDomain: null, realization: null, comment: null });

export const journeys = [
  {
    name: 'a partnership is added, corrected, found by type and by text, and deleted',
    async run({ open, assert, waitForText, waitUntil, toastMessages, screenshot }) {
      const app = await open({ now: '2026-06-15T10:00:00' });
      const { page, core } = app;
      await waitForText(page, 'Tableau de bord');
      await openPartnerships(page);
      await waitForText(page, 'Aucun partenariat');
      assert.deepEqual(await chipTexts(page), ['Tous (0)', 'Collectivité locale (0)', 'Mécène (0)', 'Autre (0)']);
      await waitForText(page, '0 partenariat(s)');
      await screenshot(page, 'partnerships-empty');

      const add = async (fields) => {
        await page.getByTitle('Ajouter un partenariat').click();
        await waitForText(page, 'Nouveau partenariat');
        await fillForm(page, fields);
        await page.getByRole('dialog').getByRole('button', { name: 'Ajouter', exact: true }).click();
        await page.getByRole('dialog').waitFor({ state: 'detached' });
        await row(page, fields.name).waitFor();
      };
      await add({ name: 'Sonatel', type: 'Mécène', domain: 'Informatique', realization: 'Salle multimédia', comment: 'Convention 2025' });
      await add({ name: 'Mairie de Thiès', domain: 'Infrastructures', realization: 'Clôture' });
      await add({ name: 'ONG Lumière', type: 'Autre', realization: 'Bourses' });
      await add({ name: 'Fondation Eiffage', type: 'Mécène', domain: 'Cantine' });
      // The core's order (by name), kept by the page.
      assert.deepEqual(await rowTexts(page), [
        'Fondation Eiffage | Mécène | Cantine | —',
        'Mairie de Thiès | Collectivité locale | Infrastructures | Clôture',
        'ONG Lumière | Autre | — | Bourses',
        'Sonatel | Mécène | Informatique | Salle multimédia',
      ]);
      assert.deepEqual(await chipTexts(page), ['Tous (4)', 'Collectivité locale (1)', 'Mécène (2)', 'Autre (1)']);
      assert.equal((await toastMessages(page)).filter((t) => t.message === 'Partenariat ajouté.').length, 4);

      // Correct Sonatel: its realization emptied is stored as nothing, shown as "—".
      await row(page, 'Sonatel').getByTitle('Modifier').click();
      await waitForText(page, 'Modifier le partenariat');
      assert.equal(await page.getByRole('dialog').getByLabel('Commentaire').inputValue(), 'Convention 2025');
      await fillForm(page, { name: 'Sonatel SA', realization: '' });
      await page.getByRole('dialog').getByRole('button', { name: 'Enregistrer', exact: true }).click();
      await waitForText(page, 'Partenariat mis à jour.');
      await row(page, 'Sonatel SA').waitFor();
      const sonatel = (await core.call('list_partnerships', { schoolYear: year })).find((p) => p.name === 'Sonatel SA');
      assert.deepEqual(
        [sonatel.partner_type, sonatel.intervention_domain, sonatel.realization, sonatel.comment],
        ['mecene', 'Informatique', null, 'Convention 2025'],
      );
      assert.equal(await row(page, 'Sonatel SA').locator('td').nth(3).textContent(), '—');

      // Filters: type, then text; counts on the chips stay those of the whole list.
      await page.getByRole('button', { name: 'Mécène (2)' }).click();
      assert.deepEqual((await rowTexts(page)).map((t) => t.split(' | ')[0]), ['Fondation Eiffage', 'Sonatel SA']);
      await page.getByPlaceholder('Rechercher un partenaire, un domaine...').fill(' INFORMATIQUE ');
      assert.deepEqual((await rowTexts(page)).map((t) => t.split(' | ')[0]), ['Sonatel SA']);
      await waitForText(page, '1 partenariat(s)');
      assert.deepEqual(await chipTexts(page), ['Tous (4)', 'Collectivité locale (1)', 'Mécène (2)', 'Autre (1)']);
      await page.getByPlaceholder('Rechercher un partenaire, un domaine...').fill('clôture');
      await waitForText(page, 'Aucun résultat pour ces filtres');
      await page.getByRole('button', { name: 'Tous (4)' }).click();
      assert.deepEqual((await rowTexts(page)).map((t) => t.split(' | ')[0]), ['Mairie de Thiès']);
      await page.getByPlaceholder('Rechercher un partenaire, un domaine...').fill('');

      // Deletion asks first; a refusal changes nothing.
      page.once('dialog', (dialog) => dialog.dismiss());
      await row(page, 'ONG Lumière').getByTitle('Supprimer').click();
      assert.equal((await core.call('list_partnerships', { schoolYear: year })).length, 4);
      let asked = '';
      page.once('dialog', (dialog) => {
        asked = dialog.message();
        dialog.accept();
      });
      await row(page, 'ONG Lumière').getByTitle('Supprimer').click();
      await waitForText(page, 'Partenariat supprimé.');
      assert.equal(asked, 'Supprimer le partenariat "ONG Lumière" ?');
      await waitUntil('the row to go', async () => (await row(page, 'ONG Lumière').count()) === 0);
      assert.deepEqual((await core.call('list_partnerships', { schoolYear: year })).map((p) => p.name), ['Fondation Eiffage', 'Mairie de Thiès', 'Sonatel SA']);
      await screenshot(page, 'partnerships-light');
      await page.getByTitle('Passer en thème sombre').click();
      await screenshot(page, 'partnerships-dark');
    },
  },
  {
    name: 'deleting the only row of the last page lands on the last page that exists',
    async run({ open, assert, waitForText }) {
      const app = await open({ now: '2026-06-15T10:00:00' });
      const { page, core } = app;
      await waitForText(page, 'Tableau de bord');
      for (let i = 1; i <= 11; i += 1) await addPartnership(core, `Partenaire ${String(i).padStart(2, '0')}`, 'autre');
      await openPartnerships(page);
      await waitForText(page, 'Page 1 / 2');
      await page.getByRole('button', { name: 'Suivant', exact: true }).click();
      await waitForText(page, 'Page 2 / 2');
      assert.equal(await page.locator('main tbody tr').count(), 1);
      page.once('dialog', (dialog) => dialog.accept());
      await row(page, 'Partenaire 11').getByTitle('Supprimer').click();
      await waitForText(page, 'Partenaire 10');
      assert.equal(await page.locator('main tbody tr').count(), 10);
      assert.equal(await page.getByText('Aucun résultat pour ces filtres').count(), 0);
      assert.equal(await page.getByRole('navigation', { name: 'Pagination' }).count(), 0);
    },
  },
  {
    name: 'a failed load, and a failed reload after a stored partnership, show the error with "Réessayer"',
    async run({ open, assert, waitForText, toastMessages, screenshot }) {
      const app = await open({ now: '2026-06-15T10:00:00' });
      const { page, core } = app;
      await waitForText(page, 'Tableau de bord');
      await addPartnership(core, 'Ancien partenaire', 'autre');

      sql(core.databasePath, 'ALTER TABLE partnerships RENAME TO partnerships_away;');
      try {
        await openPartnerships(page);
        await waitForText(page, 'Réessayer');
        assert.match(await page.getByRole('alert').textContent(), /Échec du chargement des partenariats : no such table: partnerships/);
        assert.equal(await page.getByText('Chargement...', { exact: true }).count(), 0);
        assert.equal(await page.getByText('Aucun partenariat').count(), 0);
        await screenshot(page, 'partnerships-load-failed');
      } finally {
        sql(core.databasePath, 'ALTER TABLE partnerships_away RENAME TO partnerships;');
      }
      await page.getByText('Réessayer').click();
      await row(page, 'Ancien partenaire').waitFor();

      // From now on the year's list cannot be read once a second partner exists, while the
      // new row alone still reads back: the add is stored, its reload fails.
      sql(core.databasePath, `
        ALTER TABLE partnerships RENAME TO partnerships_stored;
        CREATE VIEW partnerships AS SELECT id, school_year,
          CASE WHEN name = 'Ancien partenaire' AND (SELECT COUNT(*) FROM partnerships_stored) > 1 THEN json('illisible') ELSE name END AS name,
          partner_type, intervention_domain, realization, comment FROM partnerships_stored;
        CREATE TRIGGER partnerships_insert INSTEAD OF INSERT ON partnerships BEGIN
          INSERT INTO partnerships_stored VALUES (NEW.id, NEW.school_year, NEW.name, NEW.partner_type, NEW.intervention_domain, NEW.realization, NEW.comment);
        END;`);
      await page.getByTitle('Ajouter un partenariat').click();
      await fillForm(page, { name: 'Nouveau partenaire' });
      await page.getByRole('dialog').getByRole('button', { name: 'Ajouter', exact: true }).click();
      await waitForText(page, 'Réessayer');
      assert.deepEqual((await toastMessages(page)).map((t) => [t.variant, t.message]), [['success', 'Partenariat ajouté.']]);
      assert.match(await page.getByRole('alert').textContent(), /^Échec du chargement des partenariats : /);
      assert.equal(await page.getByRole('dialog').count(), 0);
      assert.equal(sql(core.databasePath, 'SELECT COUNT(*) FROM partnerships_stored;').toString().trim(), '2');

      sql(core.databasePath, `
        DROP VIEW partnerships;
        ALTER TABLE partnerships_stored RENAME TO partnerships;`);
      await page.getByText('Réessayer').click();
      await row(page, 'Nouveau partenaire').waitFor();
      assert.equal(await page.locator('main tbody tr').count(), 2);
    },
  },
];
