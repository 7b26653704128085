-- Borderôs: batches of titles receivable handed to a bank.
CREATE TABLE korva_fin.bordero (
    sequencial_bordero  numeric PRIMARY KEY,
    codigo_banco        numeric,
    data_bordero        timestamp(0),
    -- The negotiation: a bank, a factoring company or an associated company.
    codigo_factoring           numeric,
    taxa                       numeric(15,6),
    custo_registro             numeric(15,2),
    sequencial_conta_corrente  numeric,
    id_produto_financeiro      numeric,
    valor_bruto                numeric(15,2),
    valor_juros                numeric(15,2),
    valor_tarifa               numeric(15,2),
    recompra                   numeric(15,2),
    outras_taxas               numeric(15,2),
    valor_liquido              numeric(15,2),
    codigo_empresa_coligada    numeric,
    sequencial_agencia         numeric,
    codigo_empresa             numeric,
    codigo_representante       numeric
);
