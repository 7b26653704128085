-- Collection kinds.
CREATE TABLE korva_fin.especie_cobranca (
    id_especie_cobranca  numeric PRIMARY KEY,
    descricao            varchar(100),
    -- 'CT': card; 'CO': collected through a bank.
    tipo                 varchar(2),
    codigo_banco         numeric,
    -- The daily interest rate and the fine a collected title takes.
    percentual_mora_diaria numeric(15,4),
    multa                numeric(15,4),
    -- Boletos of the kind.
    codigo_carteira                numeric,
    impressao_vencimento_fat       varchar(1),
    valor_minimo                   numeric(15,2),
    taxa_adicional                 numeric(15,2),
    nao_emite_boleto_faturamento   numeric(1),
    tipo_identificador_boleto      numeric(1),
    cobranca_registrada            numeric(1),
    -- 1: paid through the card checkout of the API ID_INTEGRACAO_API.
    tipo_integracao_api  numeric,
    id_integracao_api    numeric,
    -- 1: collected electronically (a return proposes the instructions "com envio").
    cobranca_eletronica  numeric(1) DEFAULT 0
);
