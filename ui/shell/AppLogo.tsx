// The product's mark: three bars rising from left to right.
export function AppLogo({ size = 18 }: { size?: number }) {
  return (
    <svg width={size} height={size} viewBox="0 0 100 100" fill="currentColor" aria-hidden="true">
      <rect x={14} y={50} width={18} height={36} />
      <rect x={41} y={30} width={18} height={56} />
      <rect x={68} y={14} width={18} height={72} />
    </svg>
  );
}
