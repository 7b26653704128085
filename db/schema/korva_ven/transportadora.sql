-- Carriers.
CREATE TABLE korva_ven.transportadora (
    sequencial_transportadora  numeric PRIMARY KEY,
    razao_social               varchar(150),
    id_entidade                numeric,
    -- The carrier's rule of freight instalments.
    id_transp_parametros_regras  numeric
);
