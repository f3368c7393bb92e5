// The shared widgets the pages compose their screens from.
export { UiButton, type UiButtonProps, type UiButtonVariant } from './UiButton';
export { IconButton, type IconButtonProps, type IconButtonVariant } from './IconButton';
export { Card, type CardProps } from './Card';
export { StatCard, type StatCardProps } from './StatCard';
export { TextField, type TextFieldProps } from './TextField';
export { PasswordField, type PasswordFieldProps } from './PasswordField';
export { SelectField, type SelectFieldProps, type SelectOption } from './SelectField';
export { Badge, type BadgeVariant } from './Badge';
export { EmptyState, type EmptyStateProps } from './EmptyState';
export { Drawer, type DrawerProps } from './Drawer';
export { Pager, type PagerProps } from './Pager';
export { FilterChips, type FilterChip, type FilterChipsProps } from './FilterChips';
export { SearchBox, type SearchBoxProps } from './SearchBox';
export { ChartTooltip } from './ChartTooltip';
export { ChartLegend, type LegendItem } from './ChartLegend';
export { contrastTextColor } from '../contrast';
