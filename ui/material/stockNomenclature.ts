// The consumable products proposed when an item is added, each with its usual unit.
export interface NomenclatureProduct {
  name: string;
  unit: string;
}

export const stockNomenclature: readonly NomenclatureProduct[] = [
  { name: 'Craie blanche', unit: 'boîte' },
  { name: 'Craie de couleur', unit: 'boîte' },
  { name: 'Papier rame A4', unit: 'ramette' },
  { name: 'Papier rame A3', unit: 'ramette' },
  { name: 'Cahiers de composition', unit: 'unité' },
  { name: "Registres d'appel", unit: 'unité' },
  { name: 'Cartouches / encre imprimante', unit: 'cartouche' },
  { name: 'Toner photocopieur', unit: 'unité' },
  { name: 'Stylos à bille', unit: 'boîte' },
  { name: 'Marqueurs / feutres tableau blanc', unit: 'unité' },
  { name: 'Agrafes', unit: 'boîte' },
  { name: 'Classeurs', unit: 'unité' },
  { name: 'Chemises cartonnées', unit: 'paquet' },
  { name: 'Colle', unit: 'unité' },
  { name: "Eau de javel / produits d'entretien", unit: 'litre' },
  { name: 'Détergent / savon', unit: 'unité' },
  { name: 'Balais et serpillières', unit: 'unité' },
  { name: 'Papier hygiénique', unit: 'paquet' },
  { name: 'Sacs poubelle', unit: 'paquet' },
  { name: 'Gaz / combustible cantine', unit: 'bouteille' },
  { name: 'Denrées alimentaires cantine', unit: 'kg' },
  { name: 'Produits pharmaceutiques (infirmerie)', unit: 'unité' },
  { name: 'Ampoules et petit matériel électrique', unit: 'unité' },
  { name: 'Petites fournitures de bureau', unit: 'lot' },
];

// The select's value for a product typed by the user.
export const customProductValue = '__custom__';

export function isNomenclatureName(name: string): boolean {
  return stockNomenclature.some((product) => product.name === name);
}
