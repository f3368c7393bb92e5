// What stands for a list or a page until its first answer arrives.
export function LoadingLine() {
  return <p className="p-8 text-center text-[0.875rem] text-[var(--text-muted)]">Chargement...</p>;
}
