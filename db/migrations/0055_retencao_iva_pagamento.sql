-- The IVA withheld from a title payable where the country withholds it.
SELECT korva.cria_esquema('pkg_comprovante_retencao_iva');

CREATE TABLE korva_fis.parametro_retencao_iva (
    codigo_empresa        numeric PRIMARY KEY,
    percentual_retencao   numeric(7,4) NOT NULL DEFAULT 0
);
