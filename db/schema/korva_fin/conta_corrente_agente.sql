-- Commission account entries of sales representatives (closings).
CREATE TABLE korva_fin.conta_corrente_agente (
    id_conta_corrente_agente       numeric PRIMARY KEY,
    codigo_representante           numeric,
    valor                          numeric(15,2),
    data_criacao                   timestamp(0),
    id_historico_calculo_comissao  numeric,
    -- The title receivable and order the commission was earned on, and how.
    sequencial_titulo_receber      numeric,
    codigo_empresa                 numeric,
    data                           date,
    status                         varchar(30),
    sequencial_especie_comissao    numeric,
    documento                      varchar(30),
    valor_base                     numeric(15,2),
    aliquota                       numeric(9,4),
    tipo_comissao                  varchar(1),
    operacao                       varchar(1),
    sequencial_pedido              numeric,
    codigo_instrucao_cobranca      numeric,
    sequencial_titulo_pagar        numeric,
    -- 'D' released as a reversal (shown apart in the return details)
    tipo_liberacao varchar(1),
    usuario varchar(60)
);

CREATE INDEX conta_corrente_agente_titulo ON korva_fin.conta_corrente_agente (sequencial_titulo_receber);
