-- Item types of the fiscal records (00 goods for resale, 04 product, ...).
CREATE TABLE korva_fis.tipo_item_efd (
    id_tipo_item_efd  numeric PRIMARY KEY,
    codigo            varchar(2),
    descricao         varchar(100)
);
