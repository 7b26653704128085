-- Carriers.
CREATE TABLE korva_ven.transportadora (
    sequencial_transportadora  numeric PRIMARY KEY,
    razao_social               varchar(150),
    id_entidade                numeric,
    placa_veiculo              varchar(10),
    uf_placa                   varchar(2),
    -- The carrier's rule of freight instalments.
    id_transp_parametros_regras  numeric,
    -- Its tax number, sent with the trip to the monitoring service.
    cgc                        varchar(20),
    -- What the pre-printed invoice forms print in their carrier box.
    inscricao_estadual         varchar(20),
    endereco                   varchar(100),
    numero                     varchar(20),
    bairro                     varchar(60),
    cidade                     varchar(60),
    uf                         varchar(2),
    -- 1: the carrier issues CT-e (a transporter entity of the company).
    gerar_conhecimento_transporte numeric(1) DEFAULT 0,
    -- 1: the carrier is mailed the invoices of its loads, with its text template.
    enviar_email_transportadora   numeric(1) DEFAULT 0,
    id_auto_texto                 numeric,
    -- 1: its trips go to the layout-R monitoring service.
    utiliza_sistema_monitoramento numeric(1) DEFAULT 0
);
