-- The titles-receivable list and detail: the package of financial day rules,
-- inconsistency and boleto rows of a title, borderôs, export containers, the
-- agents of a customer, and
-- the columns the title's checks read.
SELECT korva.cria_esquema('pkg_financeiro');

CREATE TABLE korva_fin.titulo_receb_inconsistencia (
    id_titulo_receb_inconsistencia numeric PRIMARY KEY,
    sequencial_titulo_receber      numeric NOT NULL,
    mensagem                       varchar(4000)
);
CREATE INDEX titulo_receb_inconsistencia_titulo
    ON korva_fin.titulo_receb_inconsistencia (sequencial_titulo_receber);
CREATE SEQUENCE korva_fin.sq_titulo_receb_inconsistencia;


CREATE TABLE korva_fin.cliente_representante (
    codigo_cliente        numeric NOT NULL,
    codigo_representante  numeric NOT NULL,
    PRIMARY KEY (codigo_cliente, codigo_representante)
);

CREATE TABLE korva_fin.bordero (
    sequencial_bordero  numeric PRIMARY KEY,
    codigo_banco        numeric,
    data_bordero        timestamp(0)
);

CREATE TABLE korva_ven.container (
    id_container           numeric PRIMARY KEY,
    sequencial_nota_saida  numeric,
    id_invoice             numeric
);
CREATE INDEX container_nota_saida ON korva_ven.container (sequencial_nota_saida);

CREATE INDEX titulo_receber_abertos ON korva_fin.titulo_receber (data_vencimento) WHERE data_baixa IS NULL;

ALTER TABLE korva_fin.conta_corrente ADD COLUMN ativa varchar(1) DEFAULT 'S';
ALTER TABLE korva_fin.especie_cobranca
    ADD COLUMN codigo_banco numeric,
    ADD COLUMN percentual_mora_diaria numeric(15,4),
    ADD COLUMN multa numeric(15,4);
ALTER TABLE korva_fin.parametros
    ADD COLUMN codigo_especie_cobranca numeric,
    ADD COLUMN obrigatorio_objeto_custo numeric(1) DEFAULT 0,
    ADD COLUMN obrig_aprov_receber_manuais numeric(1) DEFAULT 0;
ALTER TABLE korva.config_korva
    ADD COLUMN utiliza_empresa_local numeric(1),
    ADD COLUMN calculo_mora varchar(10),
    ADD COLUMN calculo_multa varchar(10),
    ADD COLUMN conta_corrente_titulo_receber numeric(1),
    ADD COLUMN utiliza_emitente_titulo numeric(1),
    ADD COLUMN filtra_agente_titulo_receber numeric(1),
    ADD COLUMN controla_lucro_perda numeric(1);
ALTER TABLE korva_rh.funcionario
    ADD COLUMN visualizar_titulo_receber numeric(1),
    ADD COLUMN alterar_titulo varchar(1);
ALTER TABLE korva_fin.cliente ADD COLUMN nome_fantazia varchar(100);
