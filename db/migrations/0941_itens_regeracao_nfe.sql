-- The item tables of the NF-e origins A, FE/FEA/FEM, DS and DE, which the
-- EPEC regeneration walks. The customer return's index gives its name up to
-- the new table of the return's invoices; the NF-e's origin takes the three
-- letters of FEA and FEM.
ALTER TABLE korva_nfe.nota_fiscal ALTER COLUMN origem TYPE varchar(3);
DO $$
BEGIN
    IF to_regclass('korva_ven.devolucao_cliente_entrada') IS NULL THEN
        ALTER INDEX IF EXISTS korva_ven.devolucao_cliente_nota RENAME TO devolucao_cliente_entrada;
    END IF;
END
$$;

CREATE TABLE IF NOT EXISTS korva_mat.item_nota_servico (
    sequencial_item_nota_servico  numeric PRIMARY KEY,
    sequencial_nota_saida         numeric NOT NULL,
    codigo_produto                numeric,
    descricao                     varchar(200),
    unidade                       varchar(6),
    quantidade                    numeric(15,4),
    valor_unitario                numeric(15,6),
    id_item_nota                  numeric
);
CREATE INDEX IF NOT EXISTS item_nota_servico_nota ON korva_mat.item_nota_servico (sequencial_nota_saida);

CREATE TABLE IF NOT EXISTS korva_pec.item_especie_nota (
    id_item_especie_nota     numeric PRIMARY KEY,
    sequencial_nota_entrada  numeric NOT NULL,
    id_especie_gado          numeric,
    sequencial_produto       numeric,
    unidade                  varchar(6),
    quantidade               numeric(15,4),
    valor_unitario           numeric(15,6),
    id_item_nota             numeric
);
CREATE INDEX IF NOT EXISTS item_especie_nota_nota ON korva_pec.item_especie_nota (sequencial_nota_entrada);

CREATE TABLE IF NOT EXISTS korva_pec.item_descricao_nota (
    id_item_descricao_nota   numeric PRIMARY KEY,
    sequencial_nota_entrada  numeric NOT NULL,
    descricao                varchar(200),
    sequencial_produto       numeric,
    unidade                  varchar(6),
    quantidade               numeric(15,4),
    valor_unitario           numeric(15,6),
    id_item_nota             numeric
);
CREATE INDEX IF NOT EXISTS item_descricao_nota_nota ON korva_pec.item_descricao_nota (sequencial_nota_entrada);

CREATE TABLE IF NOT EXISTS korva_ven.devolucao_cliente_nota (
    id_devolucao_cliente_nota  numeric PRIMARY KEY,
    id_devolucao_cliente       numeric NOT NULL,
    sequencial_nota_saida      numeric
);
CREATE INDEX IF NOT EXISTS devolucao_cliente_nota_devolucao ON korva_ven.devolucao_cliente_nota (id_devolucao_cliente);

CREATE TABLE IF NOT EXISTS korva_ven.devolucao_cliente_item (
    id_devolucao_cliente_item  numeric PRIMARY KEY,
    id_devolucao_cliente_nota  numeric NOT NULL,
    sequencial_produto         numeric,
    codigo_unidade_medida      varchar(6),
    quantidade                 numeric(15,4),
    valor_unitario             numeric(15,6),
    id_item_nota               numeric
);
CREATE INDEX IF NOT EXISTS devolucao_cliente_item_nota ON korva_ven.devolucao_cliente_item (id_devolucao_cliente_nota);

CREATE TABLE IF NOT EXISTS korva_pec.item_nota_devolucao (
    id_item_nota_devolucao     numeric PRIMARY KEY,
    sequencial_nota_devolucao  numeric NOT NULL,
    sequencial_nota_entrada    numeric NOT NULL,
    sequencial_produto         numeric,
    unidade                    varchar(6),
    quantidade                 numeric(15,4),
    valor_unitario             numeric(15,6),
    id_item_nota               numeric
);
CREATE INDEX IF NOT EXISTS item_nota_devolucao_devolucao
    ON korva_pec.item_nota_devolucao (sequencial_nota_devolucao, sequencial_nota_entrada);
