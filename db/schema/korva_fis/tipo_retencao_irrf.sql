-- Withholding codes of taxes withheld at source.
CREATE TABLE korva_fis.tipo_retencao_irrf (
    id_tipo_retencao_irrf  numeric PRIMARY KEY,
    codigo_retencao        numeric,
    descricao              varchar(200)
);
