-- An authorised NF-e whose recipient has two invoicing addresses (Reenvia
-- Email posts one request per address) and a cancelled one, both ready for
-- Exporta XML.

INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
    (127000, 88100, 'FA', 'nfe@araguaia.com.br')
ON CONFLICT (id_entidade_email) DO NOTHING;

INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
        especie, serie, numero_documento, data_emissao, chave_acesso, origem, valor_total, nome_destinatario,
        natureza_operacao, finalidade_emissao, indicador_presenca, id_entidade_destino, modalidade_frete,
        protocolo, data_autorizacao, protocolo_cancelamento, data_cancelamento, usuario_criacao, data_criacao) VALUES
    (12700, 0, 'A', 1, 1, '1', 'NFE', '1', 7270, korva.agora()::date,
     '51' || to_char(korva.agora(), 'YYMM') || '11222333000181550010000072701000072706', 'A', 1870.00,
     'Supermercados Araguaia Ltda', 'Venda de mercadoria', 1, 1, 88100, 0,
     '151240000127000', korva.agora(), NULL, NULL, 'SUPERVISOR', korva.agora()),
    (12701, 0, 'C', 1, 1, '1', 'NFE', '1', 7271, korva.agora()::date,
     '51' || to_char(korva.agora(), 'YYMM') || '11222333000181550010000072711000072712', 'A', 640.00,
     'Supermercados Araguaia Ltda', 'Venda de mercadoria', 1, 1, 88100, 0,
     '151240000127010', korva.agora(), '151240000127011', korva.agora(), 'SUPERVISOR', korva.agora())
ON CONFLICT (id_nota_fiscal) DO NOTHING;
