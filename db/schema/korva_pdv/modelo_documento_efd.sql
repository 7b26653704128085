-- Fiscal document models (65 NFC-e, 55 NF-e).
CREATE TABLE korva_pdv.modelo_documento_efd (
    id_modelo_documento_efd   numeric PRIMARY KEY,
    codigo                    varchar(2) NOT NULL
);
