import { describe, expect, it } from 'vitest';
import { importSequentially } from './importSequentially';

describe('importSequentially', () => {
  it('saves in order one at a time, notes a failure by its line and goes on', async () => {
    const events: string[] = [];
    let running = 0;
    const outcome = await importSequentially(
      [{ line: 2, value: 'a' }, { line: 5, value: 'b' }, { line: 7, value: 'c' }],
      async (value) => {
        running++;
        events.push(`start ${value} (${running} running)`);
        await new Promise((resolve) => setTimeout(resolve, 1));
        running--;
        if (value === 'b') throw 'Une catégorie « b » existe déjà.';
      },
      (done, total) => events.push(`${done}/${total}`),
    );
    expect(outcome).toEqual({ succeeded: 2, failed: [{ line: 5, message: 'Une catégorie « b » existe déjà.' }] });
    expect(events).toEqual(['start a (1 running)', '1/3', 'start b (1 running)', '2/3', 'start c (1 running)', '3/3']);
  });

  it('gives a script error its message', async () => {
    const outcome = await importSequentially([{ line: 3, value: 1 }], async () => {
      throw new TypeError('lecture impossible');
    });
    expect(outcome.failed).toEqual([{ line: 3, message: 'lecture impossible' }]);
  });
});
