-- Producer invoices of cattle purchase orders.
CREATE TABLE korva_pec.nota_fiscal_produtor (
    id_nota_fiscal_produtor  numeric PRIMARY KEY,
    id_ordem_compra_gado     numeric,
    id_entidade              numeric,
    numero                   numeric,
    serie                    varchar(5),
    especie                  varchar(10),
    data_emissao             date,
    valor_total              numeric(15,2),
    -- The access key of an electronic producer invoice; empty on paper.
    chave_acesso             varchar(44),
    id_recebimento_gado          numeric,
    numero_nota_fiscal_produtor  numeric
);
