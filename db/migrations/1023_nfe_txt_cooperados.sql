-- A cooperative member's property CNPJ and the milk reception composition of
-- the member's incoming invoice, read by its NF-e text.
ALTER TABLE korva_coop.propriedade_rural ADD COLUMN IF NOT EXISTS cnpj varchar(20);
CREATE TABLE IF NOT EXISTS korva_coop.composicao_recepcao_leite (
    id_composicao_recepcao_leite numeric PRIMARY KEY,
    sequencial_nota_entrada      numeric NOT NULL,
    codigo_material              numeric NOT NULL,
    unidade                      varchar(6),
    quantidade                   numeric(15,4),
    valor_unitario               numeric(15,6),
    imprime_nota                 numeric(1) DEFAULT 1
);
CREATE INDEX IF NOT EXISTS composicao_recepcao_leite_nota
    ON korva_coop.composicao_recepcao_leite (sequencial_nota_entrada);
