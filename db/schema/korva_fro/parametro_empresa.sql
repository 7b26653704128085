-- Fleet settings of a company: the material group and family of its fuels.
CREATE TABLE korva_fro.parametro_empresa (
    codigo_empresa              numeric PRIMARY KEY,
    codigo_grupo_combustivel    numeric,
    codigo_familia_combustivel  numeric
);
