-- Header of a payment transaction: made when a write-off starts, completed
-- by the write-off dialog.
CREATE TABLE korva_fin.transacao_pagamento (
    id_transacao_pagamento     numeric PRIMARY KEY,
    codigo_empresa             numeric,
    codigo_empresa_local       numeric,
    usuario                    varchar(60),
    data                       timestamp(0),
    codigo_tipo_baixa          numeric,
    sequencial_conta_corrente  numeric,
    data_baixa                 timestamp(0),
    codigo_historico_bancario  numeric,
    codigo_especie_movimento   varchar(10),
    documento                  varchar(30),
    nominal                    varchar(100),
    valor_limite_cobranca      numeric(15,2),
    data_vencimento            date,
    numero_recibo              numeric,
    tc_valor                   numeric(18,6)
);

CREATE SEQUENCE korva_fin.sq_transacao_pagamento;
