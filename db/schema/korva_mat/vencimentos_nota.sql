-- Planned due dates of an incoming invoice and the titles payable that pay them.
CREATE TABLE korva_mat.vencimentos_nota (
    sequencial_nota_entrada  numeric NOT NULL,
    sequencial_titulo_pagar  numeric,
    data_vencimento          date,
    valor_pago               numeric(15,2)
);

CREATE INDEX vencimentos_nota_titulo ON korva_mat.vencimentos_nota (sequencial_titulo_pagar);
CREATE INDEX vencimentos_nota_nota ON korva_mat.vencimentos_nota (sequencial_nota_entrada);
