-- Brands, models and places for the asset tab of the demo invoices.
INSERT INTO korva_fis.marca_bem (id_marca_bem, codigo_marca_bem, descricao) VALUES
    (7370, 'VLT', 'Voltena'), (7371, 'FRG', 'Frigotec')
ON CONFLICT (id_marca_bem) DO NOTHING;

INSERT INTO korva_fis.modelo_bem (id_modelo_bem, codigo_modelo_bem, id_marca_bem, descricao) VALUES
    (7372, 'B40', 7370, 'Boiadeiro 40 cabeças'), (7373, 'SR2', 7371, 'Serra de carcaça SR2'),
    (7374, 'SR2', 7370, 'Semirreboque SR2')
ON CONFLICT (id_modelo_bem) DO NOTHING;

-- One place bound to a cost object, one open to any.
INSERT INTO korva_fis.local (id_local, descricao, codigo_objeto_custo) VALUES
    (7375, 'Garagem da frota', 7380), (7376, 'Almoxarifado central', NULL)
ON CONFLICT (id_local) DO NOTHING;
