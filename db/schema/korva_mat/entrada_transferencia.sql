-- Transfers an incoming invoice is linked to.
CREATE TABLE korva_mat.entrada_transferencia (
    sequencial_nota_entrada  numeric NOT NULL
);

CREATE INDEX entrada_transferencia_nota ON korva_mat.entrada_transferencia (sequencial_nota_entrada);
