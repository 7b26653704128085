-- The e-document manager window: its settings, the NF-e list's columns, the
-- users' printing preference and the typeable line of an invoice's boleto.
ALTER TABLE korva_nfe.parametros
    ADD COLUMN impressoras_edoc varchar(500),
    ADD COLUMN versao_cte_modal varchar(10),
    ADD COLUMN qtd_dias_notificacao numeric(4),
    ADD COLUMN id_csrt_resp_tecnico numeric,
    ADD COLUMN envia_hash_resp_tecnico numeric(1),
    ADD COLUMN ativa_controle_epec numeric(1),
    ADD COLUMN controle_epec_intervalo numeric(4);

ALTER TABLE korva_nfe.nota_fiscal
    ADD COLUMN origem varchar(2),
    ADD COLUMN valor_total numeric(15,2),
    ADD COLUMN nome_destinatario varchar(150),
    ADD COLUMN protocolo varchar(30),
    ADD COLUMN data_autorizacao timestamp(0),
    ADD COLUMN protocolo_cancelamento varchar(30),
    ADD COLUMN data_cancelamento timestamp(0);

ALTER TABLE korva_ven.parametros
    ADD COLUMN permite_contigencia_fsda numeric(1),
    ADD COLUMN utiliza_monitoramento_viagem numeric(1),
    ADD COLUMN integra_safe_trace numeric(1),
    ADD COLUMN id_documento_termo_compromisso numeric;

ALTER TABLE korva_fin.parametros ADD COLUMN enviar_email_boleto numeric(1);

CREATE TABLE korva.usuario_preferencias (
    id_usuario_preferencias  numeric PRIMARY KEY,
    utiliza_impressao_edoc   numeric(1) DEFAULT 0,
    impressora               varchar(200),
    id_entidade              numeric
);
CREATE UNIQUE INDEX usuario_preferencias_entidade ON korva.usuario_preferencias (id_entidade);
CREATE SEQUENCE korva.sq_usuario_preferencias;

SELECT korva.cria_esquema('pkg_nota_fiscal');

-- Closed slaughter-inspection appraisals of a purchase order's batches.
ALTER TABLE korva_pec.acerto ADD COLUMN id_ordem_compra_gado numeric;
CREATE TABLE korva_pec.lote_abate (
    id_lote_abate  numeric PRIMARY KEY,
    data_abate     date
);
CREATE TABLE korva_pec.acerto_lote (
    id_acerto      numeric NOT NULL,
    id_lote_abate  numeric NOT NULL,
    PRIMARY KEY (id_acerto, id_lote_abate)
);
CREATE TABLE korva_pcp.sigsif_apuracao_abate (
    id_sigsif_apuracao_abate  numeric PRIMARY KEY,
    data_abate                date,
    situacao                  varchar(1),
    fechamento_data           timestamp(0)
);
CREATE TABLE korva_pcp.sigsif_apuracao_abate_lote (
    id_sigsif_apuracao_abate  numeric NOT NULL,
    id_lote_abate             numeric NOT NULL,
    PRIMARY KEY (id_sigsif_apuracao_abate, id_lote_abate)
);
