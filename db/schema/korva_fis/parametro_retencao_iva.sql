-- Share of a title payable withheld as IVA when a company of a country that
-- withholds it pays the title.
CREATE TABLE korva_fis.parametro_retencao_iva (
    codigo_empresa        numeric PRIMARY KEY,
    percentual_retencao   numeric(7,4) NOT NULL DEFAULT 0,
    id_layout_comprovante_retencao numeric,
    retencao_aliquota_5   numeric(7,4),
    retencao_aliquota_10  numeric(7,4)
);
