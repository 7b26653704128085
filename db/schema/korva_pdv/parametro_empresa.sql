-- Point-of-sale parameters of a company; a company with a row settles
-- agreement (convênio) titles.
CREATE TABLE korva_pdv.parametro_empresa (
    codigo_empresa  numeric PRIMARY KEY,
    sat_id_modelo_documento numeric
);
