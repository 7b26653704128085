-- Carriers.
CREATE TABLE korva_ven.transportadora (
    sequencial_transportadora  numeric PRIMARY KEY,
    razao_social               varchar(150),
    id_entidade                numeric,
    -- The carrier's instalment plan (korva_ven.transp_parametros_parcelas).
    id_transp_parametros_regras  numeric,
    -- 'S': only the first instalment of a plan is born approved.
    criterio_aprovacao_parcelas  varchar(1) DEFAULT 'T'
);
