-- Freight payments of a manifest: the paying entity, by PIX key or bank.
-- TIPO_PAGAMENTO 0 in cash, 1 in instalments.
CREATE TABLE korva_fis.mdfe_pagamento_frete (
    id_mdfe_pagamento_frete        numeric PRIMARY KEY,
    id_mdfe                        numeric NOT NULL,
    -- korva_ven.entidade (tipo_entidade 'F', 'J' or 'E')
    id_entidade                    numeric,
    nome                           varchar(60),
    valor_contrato                 numeric(15,2),
    transporte_alto_desempenho     numeric(1),
    tipo_pagamento                 numeric(1),
    chave_pix                      varchar(60),
    codigo_banco                   numeric(3),
    agencia                        varchar(5),
    agencia_digito                 varchar(1),
    cnpj_ipef                      varchar(18),
    valor_adiantamento             numeric(15,2),
    permite_antecipar_adiantamento numeric(1),
    antecipacao_parcela            numeric(1)
);
CREATE INDEX mdfe_pagamento_frete_mdfe ON korva_fis.mdfe_pagamento_frete (id_mdfe);
