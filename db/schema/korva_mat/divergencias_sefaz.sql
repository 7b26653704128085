-- Return codes of the tax authority that an XML import may record as a
-- divergence, with the authority's description.
CREATE TABLE korva_mat.divergencias_sefaz (
    codigo_retorno_sefaz  numeric PRIMARY KEY,
    descricao_sefaz       varchar(500)
);
