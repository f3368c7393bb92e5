export { BarChart } from './BarChart';
export { HorizontalBars, type BarItem } from './HorizontalBars';
export { LineChart } from './LineChart';
export { SegmentBar, type Segment } from './SegmentBar';
export { shortenLabel } from './shortenLabel';
export type { Series, ValueFormatter } from './valueText';
