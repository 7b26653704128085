-- Divergences recorded by XML imports and the tax authority's return codes.
CREATE TABLE korva_mat.divergencias_sefaz (
    codigo_retorno_sefaz  numeric PRIMARY KEY,
    descricao_sefaz       varchar(500)
);

CREATE TABLE korva_mat.divergencia_xml (
    data_importacao       date NOT NULL,
    usuario_importacao    varchar(30),
    chave_nfe             varchar(44),
    codigo_empresa        numeric NOT NULL,
    codigo_retorno_sefaz  numeric
);

CREATE INDEX divergencia_xml_empresa_data ON korva_mat.divergencia_xml (codigo_empresa, data_importacao);
