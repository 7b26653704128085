-- Sales orders. SITUACAO: A open, F invoiced, C cancelled, ...
CREATE TABLE korva_ven.pedido (
    sequencial_pedido  numeric PRIMARY KEY,
    valor_frete_pagar  numeric(15,2),
    id_especie_cobranca  numeric,
    sequencial_categoria_pedido  numeric,
    codigo_condicao_pagamento  numeric,
    numero_pedido                  varchar(20),
    codigo_empresa                 numeric,
    codigo_cliente                 numeric,
    codigo_representante           numeric,
    data_emissao                   timestamp(0),
    data_chegada                   timestamp(0),
    data_entrega                   timestamp(0),
    data_cancelamento              timestamp(0),
    sequencial_tabela_preco        numeric,
    sequencial_condicao_pagamento  numeric,
    sequencial_cota                numeric,
    sequencial_redespacho          numeric,
    sequencial_regiao_venda        numeric,
    id_secao_comercial             numeric,
    id_equipe_venda                numeric,
    codigo_natureza_operacao       numeric,
    codigo_natureza_remessa        numeric,
    comissao                       numeric(15,4),
    desconto_promocional           numeric(15,4),
    desconto_concedido             numeric(15,4),
    desconto_duplicata             numeric(15,4),
    desconto_especial              numeric(15,4),
    valor_frete                    numeric(15,2),
    percentual_faturamento         numeric(15,4),
    percentual_recebimento         numeric(15,4),
    pedido_cliente                 varchar(30),
    mercado                        varchar(1),
    preferencia_faturamento        varchar(30),
    observacao                     varchar(1000),
    observacao_nota                varchar(1000),
    usuario_digitacao              varchar(60),
    forma_pedido                   varchar(10),
    situacao                       varchar(1),
    -- The load list it goes on.
    sequencial_romaneio            numeric,
    ordem_carregamento             numeric,
    -- who receives the goods when not the client, and the delivery place
    codigo_cliente_remessa         numeric,
    id_local_entrega               numeric,
    usuario_inclusao_romaneio      varchar(60),
    data_inclusao_romaneio         timestamp(0),
    id_entrega_monitoramento       numeric,
    -- The route planner's route and point of interest of the order.
    rota_monitoramento_id          varchar(60),
    rota_monitoramento_poi         varchar(60),
    -- The card checkout's payment link.
    id_link                        varchar(100),
    url_link                       varchar(500),
    cartao_situacao                varchar(1),
    order_number_link              varchar(100),
    data_alteracao                 timestamp(0),
    -- The margin of the card pre-authorisation, taken from the parameters.
    perc_pre_autorizacao           numeric(7,2),
    -- 1: the order delivers again goods of an earlier load list.
    reentrega                      numeric(1),
    -- The row's version: one more at every change (trigger <table>_versao),
    -- with the session and user that made it; a save checks it against the
    -- version it read (korva.confere_versao).
    versao_registro               bigint NOT NULL DEFAULT 0,
    sessao_versao                 varchar(40),
    base_versao_sessao            bigint,
    usuario_versao                varchar(60),
    -- id at the layout-"X" monitoring service
    id_integracao_ravex varchar(60),
    -- The credit service's transaction of the order.
    supplier_codigo_transacao      varchar(60)
);

CREATE INDEX pedido_romaneio ON korva_ven.pedido (sequencial_romaneio);
CREATE SEQUENCE korva_ven.sq_pedido;
