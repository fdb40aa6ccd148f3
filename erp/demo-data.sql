-- Demo data of the ERP stand-in: two Brazilian meat exporters and their export invoices.
-- Loaded after erp/schema.sql into the same (empty) database.
--
-- Companies
--   1  Frigorífico Vale do Pampa S.A. (São Gabriel, RS)  beef; has a logo (64x32 BMP)
--   2  Carnes Cerrado Exportadora Ltda. (Rio Verde, GO)  chicken; no logo
--   3  Frigorífico Serra Azul Ltda. (Chapecó, SC)         not granted to anyone
--   The loading user (current_user and session_user) is granted companies 1 and 2.
--
-- Export invoices (number / company / id_invoice: what it shows). Money in the order's
-- currency; weights in kg; VALOR of the goods query = price per kg x 1000 (per ton).
--   24001 / 1 / 1  CFR Shanghai, importer, consignee and notify composed from the parties.
--                  4 containers, 3 products each; container 104 cancelled ("C"), left out.
--                  First container 101: order 5001 invoiced ("F", "Faturado") with empty
--                  production and expiry dates: the date update rule runs and sets
--                  production 23/04/2024 - 25/04/2024, expiry 23/04/2026 - 25/04/2026.
--                  Slaughter and production ranges on 101 and 102; single dates on 103.
--                  Topside in 102 and 103 at the same price: one goods row (820 cartons).
--                  Commission "G" (conta gráfica) 2.00 % with agent and bank data.
--                  Multi-line shipping marks. Advances 50,000.00 + 30,000.00 = 80,000.00
--                  (a 100,000.00 settlement movement is no advance).
--                  Shipping details list every container, 104 too: 12 rows,
--                  total_invoice 747,082.00, ballanced 667,082.00.
--                  Totals: 3,230 cartons, 78,070.000 kg net, 80,815.500 kg gross,
--                  TOTAL_CFR 535,922.00, FREIGHT 3 x 3,250.00 = 9,750.00,
--                  COMAG (535,922.00 - 9,750.00) x 2 % = 10,523.44.
--   24002 / 1 / 2  FOB Hong Kong: consignee type "O" (CONSIGNEE_BL "TO ORDER"); free-text
--                  importer and notify addresses beside a composed consignee; no freight,
--                  VALOR_TOTAL_FOB empty. 2 containers, 2 products each. Commission "D",
--                  invoice percentage 0 so the order's 3.00 % applies:
--                  TOTAL_CFR 149,450.00, COMAG 4,483.50; 4,410 cartons, 52,500.000 kg net.
--                  Container 202 has two NF-e; container product 20102 has no order item.
--   24003 / 1 / 3  CFR San Antonio (Chile), no commission (COMAG 0). First container 301
--                  approved ("A", "Aprovado") with empty production and expiry dates: no
--                  update; the second (302, "F", all dates empty) triggers nothing either.
--                  Customer descriptions in Spanish; its order items hold no shipped
--                  figures (the container's are used). TOTAL_CFR 293,500.00,
--                  FREIGHT 4,300.00, 53,000.000 kg net.
--   24004 / 1 / 4  CFR Jebel Ali, halal beef, 45 containers of 2 products each: the
--                  container table spans several pages. Commission "R" (COMAG 0).
--                  TOTAL_CFR 6,381,000.00, FREIGHT 119,250.00, advances 2,500,000.00,
--                  47,700 cartons, 1,192,500.000 kg net.
--   24001 / 2 / 5  The same invoice number at company 2: CFR Alexandria, chicken,
--                  2 containers. TOTAL_CFR 95,040.00, FREIGHT 4,800.00, ADV 20,000.00.
--   24010 / 2 / 6  CIF Rotterdam in euros, insurance 251.10, notify "SAME AS CONSIGNEE".
--                  TOTAL_CFR 83,700.00, FREIGHT 3,100.00.
--
-- Accounting: company 1 has pending on-line entries with 4 inconsistencies, so
-- tarvo_fis.contabiliza_online(1) fails with "CTB_ONLINE: ..."; company 2's entry posts.

set client_min_messages = warning;

-- ---------------------------------------------------------------------------------
-- Helpers of this script only (pg_temp: gone at the end of the session)
-- ---------------------------------------------------------------------------------
-- Little-endian integers for the BMP header.
create function pg_temp.le(v bigint, n integer) returns bytea
  language sql immutable
as $$
  select decode(string_agg(lpad(to_hex((v >> (8 * i)) & 255), 2, '0'), '' order by i), 'hex')
    from generate_series(0, n - 1) i
$$;

-- A 24-bit Windows bitmap (BITMAPINFOHEADER, bottom-up rows padded to 4 bytes):
-- a dark red field, a white disc holding a green "pasture" disc on the left and three
-- white stripes on the right.
create function pg_temp.logo_bmp(w integer, h integer) returns bytea
  language sql immutable
as $$
  with px as (
    select y, x,
           case
             when (x - 15) * (x - 15) + (y - 15) * (y - 15) <= 36 then '2e8b3a'     -- green
             when (x - 15) * (x - 15) + (y - 15) * (y - 15) <= 144 then 'ffffff'    -- white
             when x >= 32 and x <= w - 5 and (y between 7 and 9 or y between 14 and 17 or y between 22 and 24)
               then 'ffffff'
             else lpad(to_hex(120 + y), 2, '0') || '1020'                           -- red shade
           end rgb
      from generate_series(0, h - 1) y, generate_series(0, w - 1) x
  ), rowdata as (
    select y,
           string_agg(substr(rgb, 5, 2) || substr(rgb, 3, 2) || substr(rgb, 1, 2), '' order by x)  -- BGR
           || repeat('00', (4 - (w * 3) % 4) % 4) hexrow
      from px group by y
  ), pixels as (
    select decode(string_agg(hexrow, '' order by y), 'hex') data from rowdata
  )
  select convert_to('BM', 'UTF8')
         || pg_temp.le(54 + length(data), 4) || pg_temp.le(0, 4) || pg_temp.le(54, 4)
         || pg_temp.le(40, 4) || pg_temp.le(w, 4) || pg_temp.le(h, 4)
         || pg_temp.le(1, 2) || pg_temp.le(24, 2) || pg_temp.le(0, 4)
         || pg_temp.le(length(data), 4) || pg_temp.le(2835, 4) || pg_temp.le(2835, 4)
         || pg_temp.le(0, 4) || pg_temp.le(0, 4)
         || data
    from pixels
$$;

-- ISO 6346 container number with its check digit: owner code (4 letters) + 6-digit serial.
create function pg_temp.container_iso(owner text, serial integer) returns text
  language sql immutable
as $$
  with c as (
    select i, substr(owner || lpad(serial::text, 6, '0'), i + 1, 1) ch
      from generate_series(0, 9) i
  )
  select owner || lpad(serial::text, 6, '0')
         || (sum(case when ch between '0' and '9' then ch::integer
                      else (array[10,12,13,14,15,16,17,18,19,20,21,23,24,25,26,27,28,29,30,31,32,34,35,36,37,38])
                           [ascii(ch) - 64]
                 end * (2 ^ i)::integer) % 11 % 10)::text
    from c
$$;

-- ---------------------------------------------------------------------------------
-- Countries, companies, grants
-- ---------------------------------------------------------------------------------
insert into tarvo_fis.pais (id_pais, descricao, sigla, codigo_bacen) values
  (1058, 'BRASIL', 'BR', 1058),
  (1600, 'CHINA', 'CN', 1600),
  (3514, 'HONG KONG', 'HK', 3514),
  (1589, 'CHILE', 'CL', 1589),
  (2402, 'EGITO', 'EG', 2402),
  (2445, 'EMIRADOS ARABES UNIDOS', 'AE', 2445),
  (531,  'ARABIA SAUDITA', 'SA', 531),
  (5738, 'PAISES BAIXOS (HOLANDA)', 'NL', 5738),
  (3867, 'ITALIA', 'IT', 3867),
  (2496, 'ESTADOS UNIDOS', 'US', 2496),
  (7412, 'CINGAPURA', 'SG', 7412),
  (6769, 'RUSSIA, FEDERACAO DA', 'RU', 6769);

insert into tarvo_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual,
                               endereco, bairro, cidade, uf, cep, fone, email, numero_sif, logotipo) values
  (1, 'Frigorífico Vale do Pampa S.A.', 'VALE DO PAMPA', '12.345.678/0001-90', '108/0045123',
   'Rodovia BR-290, Km 412', 'Distrito Industrial', 'São Gabriel', 'RS', '97300-000',
   '+55 55 3232-4100', 'export@valedopampa.com.br', '3456', pg_temp.logo_bmp(64, 32)),
  (2, 'Carnes Cerrado Exportadora Ltda.', 'CERRADO', '23.456.789/0001-01', '10.456.789-3',
   'Avenida Presidente Vargas, 1500', 'Setor Industrial', 'Rio Verde', 'GO', '75905-200',
   '+55 64 3621-8800', 'comex@carnescerrado.com.br', '4021', null),
  (3, 'Frigorífico Serra Azul Ltda.', 'SERRA AZUL', '34.567.890/0001-12', '255.123.456',
   'Rua das Indústrias, 77', 'Efapi', 'Chapecó', 'SC', '89809-000',
   '+55 49 3322-1000', null, '2510', null);

insert into tarvo.usuario_empresa (usuario, codigo_empresa)
select distinct u.usuario, e.codigo_empresa
  from (values (current_user::text), (session_user::text)) u(usuario)
 cross join (values (1), (2)) e(codigo_empresa)
on conflict do nothing;

-- ---------------------------------------------------------------------------------
-- Ports, incoterms, payment forms, shipping lines, packaging, brands, products
-- ---------------------------------------------------------------------------------
insert into tarvo_ven.porto (sequencial_porto, descricao, sigla, id_pais) values
  (1,  'RIO GRANDE, RS - BRAZIL', 'BRRIG', 1058),
  (2,  'SANTOS, SP - BRAZIL', 'BRSSZ', 1058),
  (3,  'ITAJAI, SC - BRAZIL', 'BRITJ', 1058),
  (4,  'PARANAGUA, PR - BRAZIL', 'BRPNG', 1058),
  (11, 'SHANGHAI - CHINA', 'CNSHA', 1600),
  (12, 'HONG KONG - HONG KONG', 'HKHKG', 3514),
  (13, 'SAN ANTONIO - CHILE', 'CLSAI', 1589),
  (14, 'JEBEL ALI - UNITED ARAB EMIRATES', 'AEJEA', 2445),
  (15, 'ALEXANDRIA (EL DEKHEILA) - EGYPT, IN TRANSIT VIA PIRAEUS, GREECE, WITH TRANSSHIPMENT TO FEEDER VESSEL', 'EGEDK', 2402),
  (16, 'ROTTERDAM - NETHERLANDS', 'NLRTM', 5738),
  (17, 'SINGAPORE - SINGAPORE', 'SGSIN', 7412),
  (18, 'DAMMAM - SAUDI ARABIA', 'SADMM', 531);

insert into tarvo_ven.incoterms (id_incoterms, codigo_incoterms, descricao) values
  (1, 'FOB', 'FREE ON BOARD'),
  (2, 'CFR', 'COST AND FREIGHT'),
  (3, 'CIF', 'COST, INSURANCE AND FREIGHT'),
  (4, 'FCA', 'FREE CARRIER'),
  (5, 'CPT', 'CARRIAGE PAID TO');

insert into tarvo_ven.forma_pagamento_exportacao (id_forma_pagamento_exportacao, codigo_forma_pagamento, descricao, dias_prazo) values
  (1, 'CAD', 'CASH AGAINST DOCUMENTS', 0),
  (2, 'TT30', '30% ADVANCE BY T/T, BALANCE AGAINST COPY OF DOCUMENTS', 0),
  (3, 'LC', 'IRREVOCABLE LETTER OF CREDIT AT SIGHT', 0),
  (4, 'PA', '100% ADVANCE PAYMENT (PAGAMENTO ANTECIPADO)', 0),
  (5, 'CAD60', 'CASH AGAINST DOCUMENTS - 60 DAYS FROM B/L DATE', 60);

insert into tarvo_ven.companhia_transporte (id_companhia_transporte, descricao, scac) values
  (1, 'MAERSK LINE', 'MAEU'),
  (2, 'MSC MEDITERRANEAN SHIPPING COMPANY', 'MSCU'),
  (3, 'HAPAG-LLOYD (HAMBURG SUD)', 'SUDU'),
  (4, 'CMA CGM', 'CMDU');

insert into tarvo_ven.embalagem (id_embalagem, descricao, peso_tara) values
  (1, 'CAIXA PAPELAO 25 KG', 0.850),
  (2, 'CAIXA PAPELAO 10 KG', 0.450),
  (3, 'CAIXA PAPELAO 20 KG', 0.700),
  (4, 'CAIXA PAPELAO 15 KG', 0.600),
  (5, 'CAIXA PAPELAO 18 KG', 0.650);

insert into tarvo_ven.marca (id_marca, descricao) values
  (1, 'PAMPA BEEF'),
  (2, 'VALE DO PAMPA'),
  (3, 'CERRADO FRANGO'),
  (4, 'PAMPA HALAL');

insert into tarvo_ven.produto (sequencial_produto, codigo_produto, descricao, id_embalagem, id_marca, ncm, dias_validade) values
  (1,  10101, 'BONELESS FROZEN BEEF - STRIPLOIN', 1, 1, '0202.30.00', 730),
  (2,  10102, 'BONELESS FROZEN BEEF - TENDERLOIN', 1, 1, '0202.30.00', 730),
  (3,  10103, 'BONELESS FROZEN BEEF - RUMP STEAK', 1, 1, '0202.30.00', 730),
  (4,  10104, 'BONELESS FROZEN BEEF - TOPSIDE', 1, 1, '0202.30.00', 730),
  (5,  10105, 'BONELESS FROZEN BEEF - SILVERSIDE', 1, 1, '0202.30.00', 730),
  (6,  10106, 'BONELESS FROZEN BEEF - KNUCKLE', 1, 1, '0202.30.00', 730),
  (7,  10107, 'BONELESS FROZEN BEEF - CHUCK ROLL', 1, 2, '0202.30.00', 730),
  (8,  10108, 'BONELESS FROZEN BEEF - BRISKET', 1, 2, '0202.30.00', 730),
  (9,  10109, 'FROZEN BEEF SHIN SHANK', 1, 2, '0202.30.00', 730),
  (10, 10201, 'FROZEN BEEF LIVER', 2, 2, '0206.22.00', 365),
  (11, 10202, 'FROZEN BEEF TRIPE - HONEYCOMB', 2, 2, '0206.29.90', 365),
  (12, 10203, 'FROZEN BEEF HEART', 2, 2, '0206.29.90', 365),
  (13, 10301, 'HALAL BONELESS FROZEN BEEF - FOREQUARTER', 1, 4, '0202.30.00', 730),
  (14, 10302, 'HALAL FROZEN BEEF TRIMMINGS 90VL', 1, 4, '0202.30.00', 730),
  (15, 30101, 'FROZEN WHOLE CHICKEN 1.2 KG', 3, 3, '0207.12.00', 365),
  (16, 30102, 'FROZEN CHICKEN LEG QUARTER', 4, 3, '0207.14.00', 365),
  (17, 30103, 'FROZEN CHICKEN BREAST BONELESS SKINLESS', 5, 3, '0207.14.00', 365);

-- ---------------------------------------------------------------------------------
-- Currencies, banks, parties (importers, consignees, notify parties), agents
-- ---------------------------------------------------------------------------------
insert into tarvo_fin.indice (codigo_indice, descricao, sigla, cifra) values
  (1, 'DOLAR DOS ESTADOS UNIDOS', 'USD', 'US$'),
  (2, 'EURO', 'EUR', '€'),
  (3, 'REAL', 'BRL', 'R$');

insert into tarvo_fin.banco (codigo_banco, nome, codigo_swift) values
  (1,    'BANCO DO BRASIL S.A.', 'BRASBRRJ'),
  (237,  'BANCO BRADESCO S.A.', 'BBDEBRSP'),
  (341,  'ITAU UNIBANCO S.A.', 'ITAUBRSP'),
  (9001, 'BANK OF CHINA (HONG KONG) LIMITED', 'BKCHHKHH'),
  (9002, 'EMIRATES NBD BANK PJSC', 'EBILAEAD');

insert into tarvo_ven.entidade (id_entidade, fone, fax, email, id_pais) values
  (1001, '+86 21 5888 1234', '+86 21 5888 1235', 'import@goldenbridgefood.cn', 1600),
  (1002, '+852 2428 7700', null, 'purchasing@hkprimemeats.com.hk', 3514),
  (1003, '+56 2 2245 8800', '+56 2 2245 8801', 'compras@andinacarnes.cl', 1589),
  (1004, '+971 4 347 2200', '+971 4 347 2201', 'imports@alnoorfood.ae', 2445),
  (1005, '+20 2 4610 3300', null, 'import@cairofrozen.com.eg', 2402),
  (1006, '+31 10 429 5500', '+31 10 429 5501', 'inkoop@euromeat.nl', 5738),
  (1007, '+86 21 6335 9900', null, 'docs@sinobrazil-log.cn', 1600),
  (1008, '+971 4 881 6000', '+971 4 881 6001', 'ops@gulfclearing.ae', 2445),
  (1009, '+56 32 221 4400', null, 'aduanas@agvalparaiso.cl', 1589),
  (1010, '+20 3 480 7700', null, 'clearance@deltashipping.com.eg', 2402),
  (1011, '+852 2614 3300', '+852 2614 3301', 'receiving@kowlooncold.com.hk', 3514),
  (1012, '+86 21 5046 2200', null, 'wgq@coldchain-sh.cn', 1600),
  (2001, '+852 2866 1200', null, 'agent@orientmeat.com.hk', 3514),
  (2002, '+971 4 299 4400', null, 'deals@gulfprotein.ae', 2445),
  (2003, '+56 2 2650 7000', null, 'contacto@andesfood.cl', 1589);

insert into tarvo_fin.cliente (codigo_cliente, razao_social, endereco, bairro, cidade, id_entidade, identificacao_fiscal) values
  (1001, 'SHANGHAI GOLDEN BRIDGE FOOD CO., LTD.', 'NO. 888 PUDONG AVENUE, ROOM 1205', 'PUDONG NEW DISTRICT', 'SHANGHAI', 1001, 'USCC 91310115MA1H7XK12Q'),
  (1002, 'HONG KONG PRIME MEATS LIMITED', 'UNIT 15, 8/F, KWAI CHUNG PLAZA, 7-11 KWAI FOO ROAD', 'KWAI CHUNG', 'NEW TERRITORIES', 1002, 'BR 61234567'),
  (1003, 'COMERCIAL ANDINA DE CARNES S.A.', 'AV. APOQUINDO 4501, OF. 1202', 'LAS CONDES', 'SANTIAGO', 1003, 'RUT 76.543.210-K'),
  (1004, 'AL NOOR FOODSTUFF TRADING LLC', 'AL QUOZ INDUSTRIAL AREA 3, WAREHOUSE 14', 'AL QUOZ', 'DUBAI', 1004, 'TRN 100234567800003'),
  (1005, 'CAIRO FROZEN FOODS CO. S.A.E.', 'EL OBOUR CITY, INDUSTRIAL ZONE B, PLOT 22', 'EL OBOUR', 'CAIRO', 1005, 'TAX 205-118-447'),
  (1006, 'EUROMEAT IMPORT B.V.', 'WAALHAVEN OOSTZIJDE 80', 'HAVEN 2330', 'ROTTERDAM', 1006, 'VAT NL812345678B01'),
  (1007, 'SINO-BRAZIL LOGISTICS (SHANGHAI) CO., LTD.', '1600 ZHONGSHAN ROAD EAST, 22F', 'HUANGPU DISTRICT', 'SHANGHAI', 1007, null),
  (1008, 'GULF CLEARING & FORWARDING LLC', 'JAFZA SOUTH, PLOT S30112', 'JEBEL ALI FREE ZONE', 'DUBAI', 1008, null),
  (1009, 'AGENCIA DE ADUANAS VALPARAISO LTDA.', 'BLANCO 1131, OF. 51', 'BARRIO PUERTO', 'VALPARAISO', 1009, null),
  (1010, 'DELTA SHIPPING & CLEARANCE CO.', '15 EL NASR ROAD, EL MANSHEYA', 'EL MANSHEYA', 'ALEXANDRIA', 1010, null),
  (1011, 'KOWLOON COLD STORAGE CO. LTD.', '3 SHEK PAI STREET, KWAI CHUNG COLD STORE BLOCK B', 'KWAI CHUNG', 'NEW TERRITORIES', 1011, null),
  (1012, 'SHANGHAI WAIGAOQIAO COLD CHAIN CO., LTD.', 'NO. 55 FUTE NORTH ROAD, WAIGAOQIAO FREE TRADE ZONE', 'PUDONG NEW DISTRICT', 'SHANGHAI', 1012, null);

insert into tarvo_fin.representante (codigo_representante, razao_social, id_entidade, percentual_comissao) values
  (501, 'ORIENT MEAT TRADING LIMITED', 2001, 2.00),
  (502, 'GULF PROTEIN BROKERS FZE', 2002, 1.50),
  (503, 'ANDES FOOD AGENTS SPA', 2003, 1.00);

-- ---------------------------------------------------------------------------------
-- Sales orders (contracts)
-- ---------------------------------------------------------------------------------
insert into tarvo_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, data_ordem,
    codigo_cliente, codigo_consignatario, codigo_notificado,
    endereco_cliente, endereco_consignatario, endereco_notificado, tipo_consignatario,
    shipper_bl, shipping_marks, id_incoterms, id_forma_pagamento_exportacao,
    codigo_banco, dados_banco, codigo_agente, tipo_comissao, percentual_comissao,
    pais_destino, codigo_moeda, situacao) values
  (101, 1, 'FVP-CN-0412/24', date '2024-03-18',
   1001, 1012, 1007,
   null, null, null, 'N',
   'CNPJ 12.345.678/0001-90 - SIF 3456',
   E'PAMPA BEEF - PRODUCT OF BRAZIL\r\nSIF 3456 - KEEP FROZEN AT -18 C\r\nSHANGHAI GOLDEN BRIDGE FOOD CO., LTD.\r\nCONTRACT FVP-CN-0412/24 - SHANGHAI',
   2, 2,
   341, 'BANK OF CHINA (HONG KONG) LIMITED - SWIFT BKCHHKHH - A/C 012-875-9-2204611 - BENEFICIARY ORIENT MEAT TRADING LIMITED',
   501, 'G', 2.50, 1600, 1, 'F'),
  (102, 1, 'FVP-HK-0415/24', date '2024-03-25',
   1002, 1011, null,
   E'HONG KONG PRIME MEATS LIMITED\r\nUNIT 15, 8/F, KWAI CHUNG PLAZA\r\n7-11 KWAI FOO ROAD, KWAI CHUNG, N.T., HONG KONG\r\nTEL +852 2428 7700 - ATTN. MR. KELVIN CHAN',
   null,
   E'HSBC - THE HONGKONG AND SHANGHAI BANKING CORPORATION LIMITED\r\n1 QUEEN''S ROAD CENTRAL, HONG KONG\r\nAND HONG KONG PRIME MEATS LIMITED (TEL +852 2428 7700)',
   'O',
   'AS AGENT FOR VALE DO PAMPA TRADING',
   E'VALE DO PAMPA\r\nPRODUCT OF BRAZIL\r\nHONG KONG',
   1, 1,
   237, null,
   501, 'D', 3.00, 3514, 1, 'F'),
  (103, 1, 'FVP-CL-0398/24', date '2024-04-02',
   1003, 1003, 1009,
   null, null, null, 'N',
   null,
   E'PAMPA BEEF\r\nCOMERCIAL ANDINA DE CARNES S.A.\r\nSAN ANTONIO - CHILE',
   2, 3,
   1, null,
   null, null, null, 1589, 1, 'A'),
  (104, 1, 'FVP-AE-0420/24', date '2024-04-08',
   1004, 1004, 1008,
   null, null, null, 'N',
   'HALAL CERTIFIED BY CDIAL HALAL',
   E'PAMPA HALAL - PRODUCT OF BRAZIL\r\nHALAL - SLAUGHTERED ACCORDING TO ISLAMIC RITES\r\nAL NOOR FOODSTUFF TRADING LLC\r\nJEBEL ALI - UAE',
   2, 4,
   341, 'EMIRATES NBD BANK PJSC - SWIFT EBILAEAD - IBAN AE07 0260 0010 1234 5678 901',
   502, 'R', 1.50, 2445, 1, 'F'),
  (201, 2, 'CCE-EG-0077/24', date '2024-04-15',
   1005, 1005, 1010,
   null, null, null, 'N',
   'CNPJ 23.456.789/0001-01 - SIF 4021',
   E'CERRADO FRANGO\r\nHALAL\r\nPRODUCT OF BRAZIL',
   2, 1,
   1, null,
   null, null, null, 2402, 1, 'F'),
  (202, 2, 'CCE-NL-0081/24', date '2024-04-22',
   1006, 1006, null,
   null, null, 'SAME AS CONSIGNEE', 'N',
   null,
   E'CERRADO FRANGO\r\nEU APPROVED ESTABLISHMENT SIF 4021\r\nEUROMEAT IMPORT B.V. - ROTTERDAM',
   3, 5,
   237, null,
   null, null, null, 5738, 2, 'F');

-- ---------------------------------------------------------------------------------
-- Invoices (24001 exists at companies 1 and 2)
-- ---------------------------------------------------------------------------------
insert into tarvo_ven.invoice (id_invoice, numero_invoice, codigo_empresa_faturamento, id_ordem_venda,
    data_emissao, dead_line_draft, porto_origem, porto_destino, id_companhia_transporte,
    numero_reserva, nome_navio, data_expectativa_saida, data_expectativa_chegada,
    tipo_comissao, percentual_comissao, dados_banco_comissao, observacao) values
  (1, '24001', 1, 101, date '2024-05-10', date '2024-05-14', 1, 11, 1,
   '243567891', 'MAERSK LA PAZ 418W', date '2024-05-16', date '2024-06-28',
   'G', 2.00,
   E'BANK OF CHINA (HONG KONG) LIMITED\r\nSWIFT BKCHHKHH - A/C 012-875-9-2204611\r\nBENEFICIARY: ORIENT MEAT TRADING LIMITED',
   E'PRE-SHIPMENT INSPECTION BY CCIC.\r\nORIGINAL DOCUMENTS BY COURIER TO THE IMPORTER.'),
  (2, '24002', 1, 102, date '2024-05-12', date '2024-05-15', 2, 12, 2,
   'MSC1HK0452177', 'MSC ANTONELLA NX418R', date '2024-05-19', date '2024-06-24',
   'D', 0, null, null),
  (3, '24003', 1, 103, date '2024-05-15', date '2024-05-17', 1, 13, 3,
   'SUD4ABC102938', 'SANTA ISABEL 421N', date '2024-05-20', date '2024-06-03',
   null, null, null, 'L/C NO. 0041-LC-2024-00871 - BANCO DE CHILE.'),
  (4, '24004', 1, 104, date '2024-05-20', date '2024-05-22', 3, 14, 4,
   'CMA-AEJEA-771205', 'CMA CGM RIGOLETTO 0MX5LW1MA', date '2024-05-27', date '2024-06-30',
   'R', 1.50, 'EMIRATES NBD BANK PJSC - SWIFT EBILAEAD', null),
  (5, '24001', 2, 201, date '2024-05-24', date '2024-05-27', 2, 15, 2,
   'MSC1EG0033412', 'MSC VITA 422A', date '2024-05-30', date '2024-06-26',
   null, null, null, null),
  (6, '24010', 2, 202, date '2024-05-28', date '2024-05-31', 4, 16, 3,
   'SUD4NL7781023', 'CAP SAN LORENZO 424N', date '2024-06-03', date '2024-06-21',
   null, null, null, 'INSURANCE: POLICY 77.12.0045123 - 110% OF CIF VALUE.');

-- ---------------------------------------------------------------------------------
-- Orders per container (pedido), containers
-- ---------------------------------------------------------------------------------
insert into tarvo_ven.pedido (sequencial_pedido, codigo_empresa, id_ordem_venda, data_pedido, situacao) values
  (5001, 1, 101, date '2024-04-20', 'F'),
  (5002, 1, 101, date '2024-04-30', 'A'),
  (5003, 1, 101, date '2024-05-05', 'E'),
  (5004, 1, 101, date '2024-04-12', 'C'),
  (5011, 1, 102, date '2024-04-27', 'F'),
  (5012, 1, 102, date '2024-04-29', 'F'),
  (5021, 1, 103, date '2024-05-10', 'A'),
  (5022, 1, 103, date '2024-05-11', 'F'),
  (6001, 2, 201, date '2024-05-18', 'F'),
  (6002, 2, 201, date '2024-05-19', 'A'),
  (6011, 2, 202, date '2024-05-24', 'F');
insert into tarvo_ven.pedido (sequencial_pedido, codigo_empresa, id_ordem_venda, data_pedido, situacao)
select 5100 + k, 1, 104, date '2024-04-28' + (k - 1) / 3, 'F'
  from generate_series(1, 45) k;

insert into tarvo_ven.container (id_container, id_invoice, sequencial_pedido, numero_container, lacre, lacre_sif,
    situacao, frete_companhia, valor_seguro,
    data_abate, data_abate_final, data_producao, data_producao_final, data_validade, data_validade_final) values
  (101, 1, 5001, pg_temp.container_iso('MNBU', 345678), 'ML-BR5123456', 'SIF 3456 N. 0148801', 'F', 3250.00, null,
   date '2024-04-22', date '2024-04-24', null, null, null, null),
  (102, 1, 5002, pg_temp.container_iso('MNBU', 345912), 'ML-BR5123490', 'SIF 3456 N. 0148802', 'F', 3250.00, null,
   date '2024-05-02', date '2024-05-06', date '2024-05-03', date '2024-05-08', date '2026-05-03', date '2026-05-08'),
  (103, 1, 5003, pg_temp.container_iso('MNBU', 346020), 'ML-BR5123511', 'SIF 3456 N. 0148803', 'F', 3250.00, null,
   date '2024-05-07', null, date '2024-05-08', date '2024-05-08', date '2026-05-08', null),
  (104, 1, 5004, pg_temp.container_iso('MNBU', 344401), 'ML-BR5122007', 'SIF 3456 N. 0148790', 'C', null, null,
   date '2024-04-15', null, date '2024-04-16', null, date '2026-04-16', null),
  (201, 2, 5011, pg_temp.container_iso('MSCU', 920115), 'MSC-FX 0457781', 'SIF 3456 N. 0148795', 'F', null, null,
   date '2024-04-29', date '2024-04-30', date '2024-04-30', date '2024-05-02', date '2025-04-30', date '2025-05-02'),
  (202, 2, 5012, pg_temp.container_iso('MSCU', 920398), 'MSC-FX 0457790', 'SIF 3456 N. 0148796', 'F', null, null,
   date '2024-05-02', null, date '2024-05-03', null, date '2025-05-03', date '2026-05-03'),
  (301, 3, 5021, pg_temp.container_iso('SUDU', 611420), 'HSD 2200981', 'SIF 3456 N. 0148810', 'F', 2150.00, null,
   date '2024-05-13', date '2024-05-14', null, null, null, null),
  (302, 3, 5022, pg_temp.container_iso('SUDU', 611587), 'HSD 2200995', 'SIF 3456 N. 0148811', 'F', 2150.00, null,
   null, null, null, null, null, null),
  (501, 5, 6001, pg_temp.container_iso('CXRU', 152204), 'MSC-FX 0461120', 'SIF 4021 N. 0077120', 'F', 2400.00, null,
   date '2024-05-20', date '2024-05-21', date '2024-05-20', date '2024-05-21', date '2025-05-20', date '2025-05-21'),
  (502, 5, 6002, pg_temp.container_iso('CXRU', 152377), 'MSC-FX 0461133', 'SIF 4021 N. 0077121', 'F', 2400.00, null,
   date '2024-05-21', null, date '2024-05-21', null, date '2025-05-21', null),
  (601, 6, 6011, pg_temp.container_iso('SUDU', 618804), 'HSD 2231470', 'SIF 4021 N. 0077133', 'F', 3100.00, 251.10,
   date '2024-05-24', date '2024-05-25', date '2024-05-25', date '2024-05-26', date '2025-05-25', date '2025-05-26');

-- Invoice 24004: 45 containers (ids 401..445), one order each, slaughter over two days.
insert into tarvo_ven.container (id_container, id_invoice, sequencial_pedido, numero_container, lacre, lacre_sif,
    situacao, frete_companhia, valor_seguro,
    data_abate, data_abate_final, data_producao, data_producao_final, data_validade, data_validade_final)
select 400 + k, 4, 5100 + k, pg_temp.container_iso('CGMU', 530000 + 137 * k),
       'CMA-F' || (7700300 + 11 * k), 'SIF 3456 N. ' || lpad((149000 + k)::text, 7, '0'),
       'F', 2650.00, null,
       d, d + 1, d + 1, d + 2, d + 1 + 730, d + 2 + 730
  from generate_series(1, 45) k,
       lateral (select date '2024-04-24' + (k - 1) / 3 d) x;

-- ---------------------------------------------------------------------------------
-- Container products and their order items. Net = cartons x kg per carton; gross adds
-- the packaging tare per carton; price per kg.
-- ---------------------------------------------------------------------------------
create temporary table demo_cp (
  id            numeric primary key,   -- container product id = order item id
  id_container  numeric,
  produto       numeric,
  caixas        numeric,
  kg_caixa      numeric,
  preco_kg      numeric,
  descricao_cliente varchar(150),
  com_item      boolean default true,  -- linked to an order item
  item_expedido boolean default true   -- the order item holds the shipped figures
);
insert into demo_cp (id, id_container, produto, caixas, kg_caixa, preco_kg, descricao_cliente, com_item, item_expedido) values
  -- 24001 / company 1
  (10101, 101, 1, 420, 22.5, 9.80, null, true, true),
  (10102, 101, 3, 380, 24.0, 7.60, null, true, true),
  (10103, 101, 7, 300, 25.0, 5.40, 'BONELESS BEEF CHUCK ROLL - CHINA SPEC', true, true),
  (10201, 102, 2, 250, 20.0, 12.50, null, true, true),
  (10202, 102, 4, 420, 25.0, 5.95, null, true, true),
  (10203, 102, 5, 400, 25.0, 5.70, null, true, true),
  (10301, 103, 4, 400, 25.0, 5.95, null, true, true),
  (10302, 103, 6, 420, 25.0, 5.85, null, true, true),
  (10303, 103, 8, 240, 25.0, 5.10, null, true, true),
  (10401, 104, 1, 400, 22.5, 9.80, null, true, true),
  (10402, 104, 2, 200, 20.0, 12.50, null, true, true),
  (10403, 104, 3, 400, 24.0, 7.60, null, true, true),
  -- 24002 / company 1
  (20101, 201, 10, 1300, 10.0, 1.85, null, true, true),
  (20102, 201, 11, 1300, 10.0, 2.40, null, false, false),
  (20201, 202, 12, 1250, 10.0, 1.60, null, true, true),
  (20202, 202, 9, 560, 25.0, 5.30, null, true, true),
  -- 24003 / company 1
  (30101, 301, 7, 540, 25.0, 5.40, 'ASIENTO DE PALETA CONGELADO (CHUCK ROLL)', true, false),
  (30102, 301, 8, 520, 25.0, 5.10, 'PECHO CONGELADO (BRISKET)', true, false),
  (30201, 302, 4, 520, 25.0, 5.95, 'POSTA NEGRA CONGELADA (TOPSIDE)', true, false),
  (30202, 302, 5, 540, 25.0, 5.70, 'POSTA ROSADA CONGELADA (SILVERSIDE)', true, false),
  -- 24001 / company 2
  (50101, 501, 15, 1350, 20.0, 1.75, null, true, true),
  (50201, 502, 16, 1200, 15.0, 1.35, null, true, true),
  (50202, 502, 17, 450, 18.0, 2.90, null, true, true),
  -- 24010 / company 2 (EUR)
  (60101, 601, 17, 1500, 18.0, 3.10, null, true, true);
-- 24004: odd containers forequarter + trimmings, even ones chuck roll + shin shank.
insert into demo_cp (id, id_container, produto, caixas, kg_caixa, preco_kg)
select (400 + k) * 100 + j, 400 + k,
       case when k % 2 = 1 then (array[13, 14])[j] else (array[7, 9])[j] end,
       case when k % 2 = 1 then (array[540, 520])[j] else (array[540, 520])[j] end,
       25.0,
       case when k % 2 = 1 then (array[5.40, 5.30])[j] else (array[5.40, 5.30])[j] end
  from generate_series(1, 45) k, generate_series(1, 2) j;

insert into tarvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade,
    quantidade, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, valor_unitario)
select d.id, c.sequencial_pedido, d.produto, 'P',
       ceil(d.caixas * d.kg_caixa / 1000) * 1000,
       case when d.item_expedido then d.caixas end,
       case when d.item_expedido then d.caixas * d.kg_caixa end,
       case when d.item_expedido then round(d.caixas * (d.kg_caixa + e.peso_tara), 3) end,
       d.preco_kg
  from demo_cp d
  join tarvo_ven.container c on c.id_container = d.id_container
  join tarvo_ven.produto p on p.sequencial_produto = d.produto
  join tarvo_ven.embalagem e on e.id_embalagem = p.id_embalagem
 where d.com_item;

insert into tarvo_ven.container_produto (id_container_produto, id_container, sequencial_produto,
    sequencial_item_pedido, descricao_cliente, tipo_unidade, quantidade, quantidade_expedido,
    peso_expedido, peso_bruto_expedido, valor, valor_unitario_fob)
select d.id, d.id_container, d.produto,
       case when d.com_item then d.id end, d.descricao_cliente, 'P',
       ceil(d.caixas * d.kg_caixa / 1000) * 1000, d.caixas,
       d.caixas * d.kg_caixa, round(d.caixas * (d.kg_caixa + e.peso_tara), 3),
       d.preco_kg, null
  from demo_cp d
  join tarvo_ven.produto p on p.sequencial_produto = d.produto
  join tarvo_ven.embalagem e on e.id_embalagem = p.id_embalagem;

-- ---------------------------------------------------------------------------------
-- Production lots (the date update rule reads them), certificates, fiscal notes
-- ---------------------------------------------------------------------------------
insert into tarvo_ven.container_producao (id_container_producao, id_container, sequencial_produto, lote,
    data_abate, data_producao, data_validade, quantidade, peso) values
  -- 101: its order is invoiced and its production and expiry dates are empty
  (1, 101, 1, 'L24042301', date '2024-04-22', date '2024-04-23', null, 420, 9450.000),
  (2, 101, 3, 'L24042401', date '2024-04-23', date '2024-04-24', null, 380, 9120.000),
  (3, 101, 7, 'L24042501', date '2024-04-24', date '2024-04-25', null, 300, 7500.000),
  (4, 102, 2, 'L24050301', date '2024-05-02', date '2024-05-03', null, 250, 5000.000),
  (5, 102, 4, 'L24050601', date '2024-05-05', date '2024-05-06', null, 420, 10500.000),
  (6, 102, 5, 'L24050801', date '2024-05-06', date '2024-05-08', null, 400, 10000.000),
  (7, 103, 4, 'L24050802', date '2024-05-07', date '2024-05-08', null, 400, 10000.000),
  (8, 103, 6, 'L24050803', date '2024-05-07', date '2024-05-08', null, 420, 10500.000),
  (9, 103, 8, 'L24050804', date '2024-05-07', date '2024-05-08', null, 240, 6000.000),
  -- 301 and 302 (invoice 24003): lots exist, but the rule does not run for them
  (10, 301, 7, 'L24051401', date '2024-05-13', date '2024-05-14', null, 540, 13500.000),
  (11, 301, 8, 'L24051501', date '2024-05-14', date '2024-05-15', null, 520, 13000.000),
  (12, 302, 4, 'L24051502', date '2024-05-14', date '2024-05-15', date '2026-05-15', 520, 13000.000),
  (13, 302, 5, 'L24051601', date '2024-05-15', date '2024-05-16', date '2026-05-16', 540, 13500.000);

insert into tarvo_ven.certificado_container (id_certificado, id_container, tipo_certificado, numero_certificado, data_emissao) values
  (1, 101, 'CSI', 'RS 3456/01482/2024', date '2024-05-13'),
  (2, 102, 'CSI', 'RS 3456/01483/2024', date '2024-05-13'),
  (3, 103, 'CSI', 'RS 3456/01484/2024', date '2024-05-13'),
  (4, 201, 'CSI', 'RS 3456/01490/2024', date '2024-05-14'),
  (5, 202, 'CSI', 'RS 3456/01491/2024', date '2024-05-14'),
  (6, 301, 'CSI', 'RS 3456/01502/2024', date '2024-05-16'),
  (7, 302, 'CSI', 'RS 3456/01503/2024', date '2024-05-16'),
  (8, 501, 'CSI', 'GO 4021/00771/2024', date '2024-05-27'),
  (9, 501, 'HALAL', 'FAMBRAS 24-118832', date '2024-05-27'),
  (10, 502, 'CSI', 'GO 4021/00772/2024', date '2024-05-27'),
  (11, 502, 'HALAL', 'FAMBRAS 24-118833', date '2024-05-27'),
  (12, 601, 'CSI', 'GO 4021/00790/2024', date '2024-05-30');
insert into tarvo_ven.certificado_container (id_certificado, id_container, tipo_certificado, numero_certificado, data_emissao)
select 100 + 2 * k + j, 400 + k,
       case j when 0 then 'CSI' else 'HALAL' end,
       case j when 0 then 'SC 3456/' || lpad((1600 + k)::text, 5, '0') || '/2024'
              else 'CDIAL 24-' || (52000 + k) end,
       date '2024-05-21'
  from generate_series(1, 45) k, generate_series(0, 1) j;

insert into tarvo_fis.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_nota, serie, data_emissao, sequencial_pedido,
    valor_total, situacao) values
  (1, 1, 45870, '1', date '2024-05-09', 5001, 1051344.38, 'C'),   -- cancelled and reissued
  (2, 1, 45871, '1', date '2024-05-10', 5001, 1051344.38, 'N'),
  (3, 1, 45902, '1', date '2024-05-12', 5011, 275825.00, 'N'),
  (4, 1, 45903, '1', date '2024-05-12', 5012, 240212.00, 'N'),
  (5, 1, 45904, '1', date '2024-05-12', 5012, 240212.00, 'N'),
  (6, 1, 45950, '1', date '2024-05-15', 5022, 768240.00, 'N'),
  (7, 2, 12077, '2', date '2024-05-24', 6001, 236250.00, 'N'),
  (8, 2, 12090, '2', date '2024-05-28', 6011, 456327.00, 'N');
insert into tarvo_fis.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_nota, serie, data_emissao, sequencial_pedido,
    valor_total, situacao)
select 100 + k, 1, 46000 + k, '1', date '2024-05-20', 5100 + k, 709000.00, 'N'
  from generate_series(1, 45) k;

-- ---------------------------------------------------------------------------------
-- Exchange contracts; movements flagged adiantamento = 1 are the invoice's advances
-- ---------------------------------------------------------------------------------
insert into tarvo_fin.contrato_cambio (id_contrato_cambio, codigo_empresa, numero_contrato, codigo_banco, codigo_moeda,
    data_contrato, valor_moeda, taxa_cambio, tipo) values
  (1, 1, '241004587', 341, 1, date '2024-04-02', 80000.00, 4.987000, 'A'),
  (2, 1, '241005120', 341, 1, date '2024-05-06', 2500000.00, 5.102300, 'P'),
  (3, 2, '242000318', 1, 1, date '2024-05-15', 20000.00, 5.131800, 'A'),
  (4, 1, '241006002', 341, 1, date '2024-07-01', 455922.00, 5.540100, 'A');

insert into tarvo_fin.movimento_contrato_cambio (id_movimento, id_contrato_cambio, id_invoice, data_movimento, valor,
    adiantamento, historico) values
  (1, 1, 1, date '2024-04-02', 50000.00, 1, 'ADIANTAMENTO ACC 241004587 - 1A PARCELA'),
  (2, 1, 1, date '2024-04-20', 30000.00, 1, 'ADIANTAMENTO ACC 241004587 - 2A PARCELA'),
  (3, 4, 1, date '2024-07-01', 100000.00, 0, 'LIQUIDACAO PARCIAL CAMBIO 241006002'),
  (4, 2, 4, date '2024-05-06', 1500000.00, 1, 'PAGAMENTO ANTECIPADO 241005120 - 1A PARCELA'),
  (5, 2, 4, date '2024-05-17', 1000000.00, 1, 'PAGAMENTO ANTECIPADO 241005120 - 2A PARCELA'),
  (6, 3, 5, date '2024-05-15', 20000.00, 1, 'ADIANTAMENTO ACC 242000318');

-- ---------------------------------------------------------------------------------
-- Accounting: chart of accounts, closed periods, entries awaiting on-line posting
-- ---------------------------------------------------------------------------------
insert into tarvo_fis.plano_conta (codigo_empresa, conta, descricao, analitica, situacao) values
  (1, '1.1.2.01.0001', 'CLIENTES NO EXTERIOR', 'S', 'A'),
  (1, '2.1.1.01.0001', 'FORNECEDORES NACIONAIS', 'S', 'A'),
  (1, '2.1.5.01.0003', 'ADIANTAMENTO DE CONTRATO DE CAMBIO', 'S', 'A'),
  (1, '3.1.1.02', 'RECEITA DE EXPORTACAO', 'N', 'A'),
  (1, '3.1.1.02.0001', 'RECEITA DE EXPORTACAO - CARNE BOVINA', 'S', 'A'),
  (1, '3.2.1.01.0009', 'VARIACAO CAMBIAL PASSIVA (ANTIGA)', 'S', 'I'),
  (1, '4.1.2.03.0001', 'FRETES INTERNACIONAIS SOBRE VENDAS', 'S', 'A'),
  (2, '1.1.2.01.0001', 'CLIENTES NO EXTERIOR', 'S', 'A'),
  (2, '3.1.1.02.0002', 'RECEITA DE EXPORTACAO - AVES', 'S', 'A');

insert into tarvo_fis.parametro_contabil (codigo_empresa, data_fechamento) values
  (1, date '2024-04-30'),
  (2, date '2024-04-30');

insert into tarvo_fis.lancamento_contabil_online (id_lancamento, codigo_empresa, data, chave, especie, documento,
    conta_debito, conta_credito, valor, historico, situacao) values
  (1, 1, date '2024-05-10', 1, 'INVOICE EXPORTACAO', '24001', '1.1.2.01.0001', '3.1.1.02.0001', 535922.00,
   'INVOICE 24001 - SHANGHAI GOLDEN BRIDGE FOOD', 'P'),
  (2, 1, date '2024-05-10', 1, 'FRETE INTERNACIONAL', '24001', '4.1.2.03.0001', null, 9750.00,
   'FRETE MARITIMO INVOICE 24001 - MAERSK LINE', 'P'),
  (3, 1, date '2024-05-12', 2, 'INVOICE EXPORTACAO', '24002', '1.1.2.01.0001', '3.1.1.02', 149450.00,
   'INVOICE 24002 - HONG KONG PRIME MEATS', 'P'),
  (4, 1, date '2024-04-28', 1, 'VARIACAO CAMBIAL', 'ACC 241004587', '3.2.1.01.0009', '2.1.5.01.0003', 1250.40,
   'VARIACAO CAMBIAL ACC 241004587', 'P'),
  (5, 2, date '2024-05-24', 5, 'INVOICE EXPORTACAO', '24001', '1.1.2.01.0001', '3.1.1.02.0002', 95040.00,
   'INVOICE 24001 - CAIRO FROZEN FOODS', 'P');

-- ---------------------------------------------------------------------------------
-- Messages for the user (pkg_erro.mensagem_erro): first match by priority, then by the
-- longest pattern
-- ---------------------------------------------------------------------------------
insert into tarvo.erro_traducao (id, padrao, mensagem, prioridade) values
  (1,  'uk_invoice_numero_empresa', 'Já existe uma invoice com este número nesta empresa.', 10),
  (2,  'ck_container_situacao', 'Situação do container inválida: use A, E, F, C ou D.', 10),
  (3,  'container_produto_id_container_fkey', 'Operação não permitida: o container não existe ou ainda possui produtos.', 10),
  (4,  'container_id_invoice_fkey', 'Operação não permitida: a invoice não existe ou ainda possui containers.', 10),
  (6,  'ORA-00001', 'Registro já cadastrado. Verifique os dados informados.', 30),
  (7,  'ORA-02292', 'Operação não permitida: existem registros dependentes deste registro.', 30),
  (8,  'ORA-01017', 'Usuário ou senha inválidos.', 30),
  (9,  'duplicate key value violates unique constraint', 'Registro já cadastrado. Verifique os dados informados.', 50),
  (10, 'violates foreign key constraint', 'Operação não permitida: o registro está relacionado a outros registros.', 50),
  (11, 'violates not-null constraint', 'Campo obrigatório não informado.', 50),
  (12, 'violates check constraint', 'Valor inválido para um dos campos.', 50),
  (13, 'permission denied', 'Usuário sem permissão para esta operação. Procure o administrador do sistema.', 50),
  (14, 'deadlock detected', 'Conflito com outro usuário (deadlock). Repita a operação.', 50),
  (15, 'could not obtain lock', 'Registro bloqueado por outro usuário. Tente novamente em instantes.', 50),
  (16, 'lock timeout', 'Registro bloqueado por outro usuário. Tente novamente em instantes.', 50),
  (17, 'statement timeout', 'A operação excedeu o tempo máximo permitido.', 50),
  (18, 'division by zero', 'Divisão por zero em um cálculo.', 50),
  (19, 'invalid input syntax', 'Valor informado em formato inválido.', 50),
  (20, 'value too long for type', 'Valor informado maior que o tamanho do campo.', 50),
  (21, 'numeric field overflow', 'Valor numérico maior que o permitido para o campo.', 50),
  (22, 'server closed the connection', 'A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente.', 60),
  (23, 'no connection to the server', 'A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente.', 60),
  (24, 'terminating connection', 'A conexão com o banco de dados foi encerrada pelo servidor. Entre novamente no sistema.', 60),
  (25, 'Senha do papel', 'Senha do papel de acesso (TARVO_USER) inválida. Procure o administrador do sistema.', 20);

-- ---------------------------------------------------------------------------------
-- Sequences continue after the demo keys
-- ---------------------------------------------------------------------------------
select setval('tarvo_ven.seq_entidade', (select max(id_entidade) from tarvo_ven.entidade)::bigint);
select setval('tarvo_ven.seq_produto', (select max(sequencial_produto) from tarvo_ven.produto)::bigint);
select setval('tarvo_fin.seq_cliente', (select max(codigo_cliente) from tarvo_fin.cliente)::bigint);
select setval('tarvo_ven.seq_ordem_venda', (select max(id_ordem_venda) from tarvo_ven.ordem_venda)::bigint);
select setval('tarvo_ven.seq_invoice', (select max(id_invoice) from tarvo_ven.invoice)::bigint);
select setval('tarvo_ven.seq_pedido', (select max(sequencial_pedido) from tarvo_ven.pedido)::bigint);
select setval('tarvo_ven.seq_item_pedido', (select max(sequencial_item_pedido) from tarvo_ven.item_pedido)::bigint);
select setval('tarvo_ven.seq_container', (select max(id_container) from tarvo_ven.container)::bigint);
select setval('tarvo_ven.seq_container_produto', (select max(id_container_produto) from tarvo_ven.container_produto)::bigint);
select setval('tarvo_ven.seq_container_producao', (select max(id_container_producao) from tarvo_ven.container_producao)::bigint);
select setval('tarvo_ven.seq_certificado_container', (select max(id_certificado) from tarvo_ven.certificado_container)::bigint);
select setval('tarvo_fis.seq_nota_fiscal', (select max(id_nota_fiscal) from tarvo_fis.nota_fiscal)::bigint);
select setval('tarvo_fin.seq_contrato_cambio', (select max(id_contrato_cambio) from tarvo_fin.contrato_cambio)::bigint);
select setval('tarvo_fin.seq_movimento_contrato_cambio', (select max(id_movimento) from tarvo_fin.movimento_contrato_cambio)::bigint);
select setval('tarvo_fis.seq_lancamento_contabil_online', (select max(id_lancamento) from tarvo_fis.lancamento_contabil_online)::bigint);
select setval('tarvo.seq_erro_traducao', (select max(id) from tarvo.erro_traducao)::bigint);

do $$
declare
  r record;
begin
  for r in select c.oid::regclass t
             from pg_class c join pg_namespace n on n.oid = c.relnamespace
            where c.relkind = 'r' and n.nspname in ('tarvo', 'tarvo_fis', 'tarvo_ven', 'tarvo_fin') loop
    execute 'analyze ' || r.t;
  end loop;
end
$$;
