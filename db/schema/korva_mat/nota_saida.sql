-- Outgoing invoices; they share the company's own numbering with the returns it issues.
CREATE TABLE korva_mat.nota_saida (
    sequencial_nota_saida  numeric PRIMARY KEY,
    nota_saida             numeric,
    codigo_empresa         numeric,
    serie                  varchar(5),
    especie                varchar(10),
    data_saida             timestamp(0),
    codigo_cliente         numeric,
    sequencial_romaneio    numeric,
    valor_total            numeric(15,2),
    -- The issuer's and the destination's states (different: an interstate invoice).
    uf                     varchar(2),
    uf_dest                varchar(2),
    situacao               varchar(1),
    chave_acesso           varchar(44),
    sequencial_pedido      numeric,
    -- Its NF-e.
    id_nota_fiscal         numeric,
    -- The order billed by this invoice (greater than 0: its billing may be undone).
    sequencial_pedido_faturado numeric,
    -- Currency of the invoice (a return's gives its supplier credit's).
    codigo_indice          numeric,
    -- What a monitored trip carries of the invoice.
    quantidade_volumes     numeric(15,4),
    peso_bruto             numeric(15,4),
    peso_liquido           numeric(15,4),
    observacoes_corpo      varchar(2000),
    observacoes_adicionais varchar(2000),
    -- What its NF-e text reads.
    data_emissao           timestamp(0),
    total_produtos         numeric(15,2),
    descontos              numeric(15,2),
    frete                  numeric(15,2),
    despesas_acessorias    numeric(15,2),
    tipo_frete             varchar(1),
    sequencial_transportadora numeric,
    especie_volumes        varchar(30),
    observacoes            varchar(2000),
    id_propriedade_rural   numeric,
    numero_selo_fiscal     varchar(30),
    -- A loose invoice's category and the invoice it complements.
    sequencial_categoria_saida numeric,
    sequencial_nota_complementada numeric,
    -- The brand the transit guides print.
    marca                  varchar(60)
);

-- The invoice of an order (boletos and duplicates of titles linked to orders).
CREATE INDEX nota_saida_pedido ON korva_mat.nota_saida (sequencial_pedido);
-- Its NF-e's outgoing invoice (the e-document window reads it by the NF-e).
CREATE INDEX nota_saida_nota_fiscal ON korva_mat.nota_saida (id_nota_fiscal);
-- The invoices of a load list (the e-document window's romaneio page).
CREATE INDEX nota_saida_romaneio ON korva_mat.nota_saida (sequencial_romaneio);
