import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { GuideDialog } from './GuideDialog';
import { alertsNavItem, navItems, type PageId } from './navigation';
import { pageGuides } from './pageGuides';

afterEach(cleanup);

describe('view guides', () => {
  it('has one guide per page id, with its number of sections and unique headings', () => {
    const ids = [...navItems.map((item) => item.id), alertsNavItem.id];
    expect(Object.keys(pageGuides).sort()).toEqual([...ids].sort());
    const order: PageId[] = ['dashboard', 'alerts', 'equipment', 'finances', 'budget', 'stock', 'partnerships', 'reports', 'settings'];
    expect(order.map((id) => pageGuides[id].sections.length)).toEqual([3, 4, 4, 6, 5, 3, 2, 3, 6]);
    for (const id of order) {
      const headings = pageGuides[id].sections.map((s) => s.heading);
      expect(new Set(headings).size).toBe(headings.length);
    }
  });

  it('keeps the typography of the texts: em dash, multiplication sign, guillemets with plain spaces', () => {
    expect(pageGuides.dashboard.sections[0].body).toContain('négatif — cliquez');
    expect(pageGuides.finances.sections[2].heading).toBe('Quantité × Prix unitaire');
    expect(pageGuides.alerts.sections[0].body).toBe('Matériel marqué « à réparer » ou « hors service ».');
    const all = Object.values(pageGuides).flatMap((g) => [g.intro, ...g.sections.flatMap((s) => [s.heading, s.body])]);
    expect(all.filter((text) => /[\u00a0\u202f\u2019]/.test(text))).toEqual([]);
  });

  it('shows the dashboard guide in the page colour, headings stored in their own case; only the backdrop and the button close it', () => {
    const onClose = vi.fn();
    const { container } = render(<GuideDialog page="dashboard" color="#495057" onClose={onClose} />);
    expect(screen.getByText('Tableau de bord')).toBeTruthy();
    expect(screen.getByText('Guide de la vue')).toBeTruthy();
    const heading = screen.getByText('Chiffres clés et graphiques');
    expect(heading.className).toContain('uppercase');
    expect(heading.style.color).toBe('rgb(73, 80, 87)');
    expect(screen.getByRole('dialog').querySelector('header')!.style.borderTopColor).toBe('rgb(73, 80, 87)');
    fireEvent.click(screen.getByText(pageGuides.dashboard.intro));
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.click(container.firstElementChild!);
    fireEvent.click(screen.getByRole('dialog').querySelector('header button')!);
    expect(onClose).toHaveBeenCalledTimes(2);
  });

  it('shows the alerts guide with the label "Alertes" and its four sections', () => {
    render(<GuideDialog page="alerts" color="#fbbf24" onClose={() => {}} />);
    expect(screen.getByText('Alertes')).toBeTruthy();
    expect(screen.getAllByRole('heading', { level: 3 }).map((h) => h.textContent)).toEqual([
      'Matériel à surveiller', 'Stock manquant', 'Dépassement budgétaire', 'Soldes négatifs',
    ]);
  });
});
