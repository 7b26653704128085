-- Receivables offset against an incoming invoice, and the invoice's title
-- payable each offset belongs to (null until the title exists).
CREATE SEQUENCE korva_mat.sq_nota_entrada_compensacao;
CREATE TABLE korva_mat.nota_entrada_compensacao (
    id_nota_entrada_compensacao  numeric PRIMARY KEY DEFAULT nextval('korva_mat.sq_nota_entrada_compensacao'),
    sequencial_nota_entrada      numeric NOT NULL,
    sequencial_titulo_receber    numeric NOT NULL,
    sequencial_titulo_pagar      numeric,
    id_transacao_liquidacao      numeric
);

CREATE INDEX nota_entrada_compensacao_nota ON korva_mat.nota_entrada_compensacao (sequencial_nota_entrada);
