-- Origin, observation and accounting history of a title's cost rows, and
-- the species that require a cost distribution.
ALTER TABLE korva_fin.custo_titulo_pagar
    ADD COLUMN origem       varchar(1),
    ADD COLUMN observacao   varchar(500),
    ADD COLUMN id_historico numeric,
    ALTER COLUMN valor TYPE numeric,
    ALTER COLUMN valor SET DEFAULT 0;

ALTER TABLE korva_fin.especie_titulo ADD COLUMN obrigatorio_rateio_custo_pagar numeric(1) DEFAULT 0;

-- What a cost row is checked against: commitment groups, commitments per
-- company and cost object, the employees' cost objects, the commitments'
-- minimum terms and the accounting histories.
ALTER TABLE korva_ger.empenho ADD COLUMN codigo_grupo_empenho numeric;
ALTER TABLE korva_fin.parametros ADD COLUMN id_parametro numeric;

CREATE TABLE korva_ger.grupo_empenho (
    codigo_grupo_empenho  numeric PRIMARY KEY,
    descricao             varchar(100),
    tipo                  varchar(1)
);

CREATE TABLE korva_ger.empenho_conta (
    codigo_empresa       numeric NOT NULL,
    codigo_empenho       varchar(30) NOT NULL,
    codigo_objeto_custo  numeric NOT NULL
);

CREATE INDEX empenho_conta_empenho ON korva_ger.empenho_conta (codigo_empenho, codigo_empresa);

CREATE TABLE korva_ger.objeto_custo_funcionario (
    codigo_funcionario   numeric NOT NULL,
    codigo_objeto_custo  numeric NOT NULL
);

CREATE TABLE korva_fin.parametros_empenho (
    id_parametro            numeric NOT NULL,
    codigo_empenho          varchar(30) NOT NULL,
    dias_minimo_vencimento  numeric
);

CREATE TABLE korva_fis.historico (
    id_historico      numeric PRIMARY KEY,
    codigo_historico  numeric NOT NULL,
    descricao         varchar(200)
);
