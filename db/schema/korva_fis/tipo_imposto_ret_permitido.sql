-- The withholding codes allowed for a tax type.
CREATE TABLE korva_fis.tipo_imposto_ret_permitido (
    codigo_tipo_imposto    numeric NOT NULL,
    id_tipo_retencao_irrf  numeric NOT NULL,
    PRIMARY KEY (codigo_tipo_imposto, id_tipo_retencao_irrf)
);
