-- Materials counted by an inventory.
CREATE TABLE korva_pcp.inventario_produto (
    id_inventario    numeric NOT NULL,
    codigo_material  numeric NOT NULL,
    PRIMARY KEY (id_inventario, codigo_material)
);
