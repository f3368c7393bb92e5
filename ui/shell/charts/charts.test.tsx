import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { formatAmount } from '../amounts';
import { barChartLayout } from './barChartLayout';
import { lineChartLayout } from './lineChartLayout';
import { BarChart, HorizontalBars, LineChart, SegmentBar, shortenLabel } from '.';

afterEach(cleanup);

const series = (label: string, values: number[], color = '#123456') => ({ label, color, values });
const months = ['Oct', 'Nov', 'Déc', 'Jan', 'Fév', 'Mar', 'Avr', 'Mai', 'Juin', 'Juil', 'Août', 'Sep'];

describe('shortenLabel', () => {
  it.each([
    ['Patrimoine (bâtiments, terrains)', 'Patrimoine'],
    ['Matériel informatique', 'Matériel…'],
    ['Ressources pédagogiques', 'Ressource…'],
    ['Équipements', 'Équipemen…'],
    ['Mobilier', 'Mobilier'],
    ['R1', 'R1'],
    // The parenthesised part is dropped only at the end, with the blanks before it.
    ['Achat (lot) de craies', 'Achat (lo…'],
    ['  Craie (boîte)  ', 'Craie'],
    // Cut at 9 characters, then the blanks at the cut go.
    ['Frais de dossier', 'Frais de…'],
  ])('%s gives %s', (text, short) => expect(shortenLabel(text)).toBe(short));
});

describe('barChart measurements', () => {
  it('with no categories is 280 wide with only its three grid lines', () => {
    const layout = barChartLayout([], [series('A', [])], 200);
    expect(layout.width).toBe(280);
    expect(layout.gridYs).toEqual([176, 93, 10]);
    expect(layout.bars).toEqual([]);
  });

  it('scales to at least 1, so values all 0 still show 1 px bars on the baseline', () => {
    const layout = barChartLayout(['a', 'b'], [series('A', [0, 0])], 200);
    expect(layout.bars.map((b) => [b.y, b.height])).toEqual([[176, 1], [176, 1]]);
  });

  it('centres one series bar of 23.52 in each 56-wide slot', () => {
    const layout = barChartLayout(['a', 'b', 'c'], [series('A', [2, 4, 1])], 200);
    expect(layout.plotHeight).toBe(166);
    const [a, b] = layout.bars;
    expect(a.width).toBeCloseTo(23.52);
    expect(a.x).toBeCloseTo(8 + (56 - 23.52) / 2);
    expect(b.x).toBeCloseTo(64 + (56 - 23.52) / 2);
    expect([a.height, b.height]).toEqual([83, 166]);
    expect(b.y).toBe(10);
    expect(layout.labelXs).toEqual([36, 92, 148]);
    expect(layout.labelY).toBe(192);
  });

  it('places two series over nine categories as centred pairs, 3 apart, in a 520-wide drawing', () => {
    const layout = barChartLayout(
      Array.from({ length: 9 }, (_, i) => `R${i + 1}`),
      [series('Prévu', Array(9).fill(10)), series('Réalisé', Array(9).fill(5))],
      200,
    );
    expect(layout.width).toBe(520);
    const [first, second] = layout.bars.filter((b) => b.category === 4);
    expect(first.width).toBeCloseTo(17.36);
    const group = 2 * 17.36 + 3;
    expect(first.x).toBeCloseTo(8 + 56 * 4 + (56 - group) / 2);
    expect(second.x - first.x).toBeCloseTo(17.36 + 3);
    expect(second.height).toBeCloseTo(83);
  });

  it('widens every slot for the longest shortened category, so that the texts never meet; the bars keep their width', () => {
    const categories = ['Patrimoine (bâtiments, terrains)', 'Équipements', 'Mobilier', 'Matériel informatique', 'Ressources pédagogiques', 'Autre'];
    const layout = barChartLayout(categories, [series('Éléments', [3, 5, 1, 2, 2, 1])], 200);
    const slot = layout.labelXs[1] - layout.labelXs[0];
    // Ten characters ("Patrimoine", "Équipemen…") at 10 px need more than the usual 56 px.
    expect(slot).toBeGreaterThanOrEqual(10 * 6.5 + 8);
    expect(layout.width).toBe(slot * 6 + 16);
    expect(layout.bars[1].width).toBeCloseTo(23.52);
    expect(layout.bars[1].x).toBeCloseTo(8 + slot + (slot - 23.52) / 2);
  });

  it('draws a negative value upward by its size, and a missing value as 0', () => {
    const layout = barChartLayout(['a', 'b', 'c'], [series('A', [-2, 4])], 100);
    expect(layout.bars.map((b) => b.height)).toEqual([33, 66, 1]);
  });
});

describe('lineChart measurements', () => {
  it('is 596 wide for twelve months and labels every second month from the first', () => {
    const layout = lineChartLayout(months, [series('Solde', Array(12).fill(0))], 200);
    expect(layout.width).toBe(596);
    expect(layout.xs[11]).toBe(584);
    expect(layout.labelled.flatMap((on, i) => (on ? [i] : []))).toEqual([0, 2, 4, 6, 8, 10]);
  });

  it('with one category is 280 wide with a single M command', () => {
    const layout = lineChartLayout(['Oct'], [series('Solde', [5])], 200);
    expect(layout.width).toBe(280);
    expect(layout.paths).toEqual(['M 12 14']);
    expect(layout.areaPath).toBe('M 12 14 L 12 176 L 12 176 Z');
  });

  it('puts values all 0 and the zero line on the bottom of the plot', () => {
    const layout = lineChartLayout(['a', 'b'], [series('A', [0, 0]), series('B', [0, 0])], 200);
    expect(layout.plotHeight).toBe(162);
    expect(layout.zeroY).toBe(176);
    expect(layout.paths).toEqual(['M 12 176 L 64 176', 'M 12 176 L 64 176']);
    expect(layout.areaPath).toBeNull();
  });

  it('keeps zero in the scale: negative values lift the zero line and close the area on it', () => {
    const layout = lineChartLayout(['a', 'b', 'c'], [series('Solde', [-100, 100, 300])], 138);
    // P = 100, lo = -100, range = 400: zero at 14 + 100 - 25.
    expect(layout.zeroY).toBe(89);
    expect(layout.ys[0]).toEqual([114, 64, 14]);
    expect(layout.areaPath).toBe('M 12 114 L 64 64 L 116 14 L 116 89 L 12 89 Z');
  });
});

describe('chart drawings', () => {
  it('a bar chart of one series has no legend; hovering a bar shows its series, category and value', () => {
    const { container } = render(
      <BarChart categories={['Matériel informatique']} series={[series('Éléments', [3])]} />,
    );
    expect(container.querySelectorAll('svg ~ *').length).toBe(0);
    expect(container.querySelector('text')?.textContent).toBe('Matériel informatiqueMatériel…');
    expect(container.querySelector('text title')?.textContent).toBe('Matériel informatique');
    const bar = container.querySelector('rect')!;
    expect(bar.getAttribute('opacity')).toBe('0.88');
    fireEvent.mouseEnter(bar);
    expect(bar.getAttribute('opacity')).toBe('1');
    expect(screen.getByText('Éléments')).toBeTruthy();
    expect(screen.getByText('Matériel informatique · 3')).toBeTruthy();
    fireEvent.mouseLeave(bar);
    expect(screen.queryByText('Éléments')).toBeNull();
  });

  it('a two-series bar chart shows the legend of both series', () => {
    render(<BarChart categories={['R1']} series={[series('Prévu', [1], '#eb6834'), series('Réalisé', [2], '#b91c1c')]} />);
    expect(screen.getByText('Prévu')).toBeTruthy();
    expect(screen.getByText('Réalisé')).toBeTruthy();
  });

  it('a single-series line chart fills with its gradient; hovering a dot enlarges the category and shows the value', () => {
    const { container } = render(
      <LineChart categories={months} series={[series('Solde', Array(12).fill(1500), '#0ea5e9')]} valueFormatter={formatAmount} />,
    );
    expect(container.querySelector('linearGradient#lineChartFill')).not.toBeNull();
    expect(container.querySelector('path[fill="url(#lineChartFill)"]')).not.toBeNull();
    const labels = [...container.querySelectorAll('text')].map((t) => t.textContent);
    expect(labels).toEqual(['Oct', '', 'Déc', '', 'Fév', '', 'Avr', '', 'Juin', '', 'Août', '']);
    const dots = container.querySelectorAll('circle');
    expect(dots.length).toBe(12);
    fireEvent.mouseEnter(dots[2]);
    expect(dots[2].getAttribute('r')).toBe('5');
    expect(dots[1].getAttribute('r')).toBe('3');
    expect(screen.getByText('1 500 FCFA')).toBeTruthy();
    expect(screen.getAllByText('Déc').length).toBe(2);
  });

  it('a two-series line chart has no fill and names each series in its hover lines', () => {
    const { container } = render(
      <LineChart categories={['Oct', 'Nov']} series={[series('Recettes cumulées', [1, 2]), series('Dépenses cumulées', [0, 1])]} />,
    );
    expect(container.querySelector('linearGradient')).toBeNull();
    fireEvent.mouseEnter(container.querySelectorAll('circle')[1]);
    expect(screen.getByText('Recettes cumulées : 2')).toBeTruthy();
    expect(screen.getByText('Dépenses cumulées : 1')).toBeTruthy();
  });

  it('horizontal bars keep 2 % for a zero and scale values below 1 against 1', () => {
    const { container, rerender } = render(
      <HorizontalBars items={[{ label: 'Fournitures', value: 40 }, { label: 'Vide', value: 0 }]} color="#2a78d6" />,
    );
    const widths = () => [...container.querySelectorAll<HTMLElement>('.h-full')].map((bar) => bar.style.width);
    expect(widths()).toEqual(['100%', '2%']);
    rerender(<HorizontalBars items={[{ label: 'Demi', value: 0.5 }]} color="#2a78d6" />);
    expect(widths()).toEqual(['50%']);
    expect(screen.getByText('0.5')).toBeTruthy();
  });

  it('a segment bar of 3, 1 and 0 has two parts and three legend lines', () => {
    const { container } = render(
      <SegmentBar
        segments={[
          { label: 'Bon état', count: 3, color: 'var(--good)' },
          { label: 'À réparer', count: 1, color: 'var(--warning)' },
          { label: 'Hors service', count: 0, color: 'var(--critical)' },
        ]}
      />,
    );
    const parts = [...container.querySelectorAll<HTMLElement>('[title]')];
    expect(parts.map((p) => [p.title, p.style.width])).toEqual([['Bon état : 3', '75%'], ['À réparer : 1', '25%']]);
    expect(parts[0].className).toContain('rounded-l-full');
    expect(parts[1].className).toContain('rounded-r-full');
    expect([...container.querySelectorAll('li')].map((li) => li.textContent)).toEqual([
      'Bon état3 (75%)', 'À réparer1 (25%)', 'Hors service0 (0%)',
    ]);
  });

  it('a segment bar rounds halves up exactly (57 of 200 is 29 %) and shows "Aucune donnée." with nothing to count', () => {
    const { container, rerender } = render(
      <SegmentBar segments={[{ label: 'Couverts', count: 57, color: 'red' }, { label: 'Manquants', count: 143, color: 'blue' }]} />,
    );
    expect([...container.querySelectorAll('li')].map((li) => li.textContent)).toEqual([
      'Couverts57 (29%)', 'Manquants143 (72%)',
    ]);
    rerender(<SegmentBar segments={[{ label: 'Couverts', count: 0, color: 'red' }]} />);
    expect(container.textContent).toBe('Aucune donnée.');
    expect(container.querySelector('li')).toBeNull();
  });
});
