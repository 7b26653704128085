-- Document models of the tax books ('55' NF-e, '57' CT-e, ...).
CREATE TABLE korva_fis.modelo_documento_efd (
    id_modelo_documento_efd  numeric PRIMARY KEY,
    codigo                   varchar(2),
    descricao                varchar(150),
    eletronico               numeric(1),
    especie_padrao           varchar(10),
    serie_padrao             varchar(5),
    -- A to_char format of the database, e.g. '000' for series written with three digits.
    formato_serie            varchar(20)
);
